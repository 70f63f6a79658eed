// The notice's text and its timed end.
#include "UI/Dialog/NoticeDialog.h"

#include "Engine2D/Tweens.h"
#include "UI/MultilingualText.h"

void NoticeDialog::Start() {
    if (noticeText != nullptr) {
        noticeText->setKey(NoticeKey());
    }
    // Real time, like the pop: a notice over a paused table must still go away.
    Engine2D::GameObject* object = GetGameObject();
    _lifetime = Engine2D::Tweens::Manager().CreateSequence();
    _lifetime->AppendInterval(NOTICE_SECONDS);
    _lifetime->SetUnscaledTime(true).SetLink(std::weak_ptr<const void>(object->LifeToken()));
    _lifetime->OnComplete([object] { Engine2D::GameObject::Destroy(object); });
}

void NoticeDialog::OnDestroy() {
    if (_lifetime) {
        _lifetime->Kill();
    }
}
