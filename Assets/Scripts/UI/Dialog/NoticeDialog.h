// A self-closing notice: one translated line that shows for a fixed time and then goes, without
// running the hide hooks (nobody waits on a notice).
#pragma once

#include "UI/Dialog.h"

#include <memory>
#include <string>

class MultilingualText;

namespace Engine2D {
class Sequence;
}

class NoticeDialog : public Dialog {
public:
    static constexpr float NOTICE_SECONDS = 2.0F;

    MultilingualText* noticeText = nullptr;

protected:
    // The translation key of the notice's line.
    virtual std::string NoticeKey() const = 0;

    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Engine2D::Sequence> _lifetime;
};
