// A text label whose text is a translation key, refreshed whenever the language changes. On a scene
// object it writes into the object's Text; on its own it hands the text to a sink.
#pragma once

#include "Engine2D/Component.h"

#include <fmt/format.h>
#include <functional>
#include <string>
#include <vector>

namespace Engine2D {
class Translator;
}

class MultilingualText : public Engine2D::Component {
public:
    // Receives the label's text each time it changes, e.g. to draw it.
    using TextSink = std::function<void(const std::string&)>;

    // `templateText` is what the label shows until a key says otherwise.
    explicit MultilingualText(std::string templateText = {}, std::string key = {},
                              std::vector<std::string> params = {});
    ~MultilingualText() override;

    // Shows the translation of its key; a label without a key keeps its template's text.
    void Start() override;

    std::string getTextFromKey() const;
    // Ignored for an empty key; otherwise takes the key and its placeholder values and shows them at once.
    void setKey(const std::string& key, const std::vector<std::string>& keyParams = {});
    template <typename... Args>
    void setKey(const std::string& key, const Args&... keyParams) {
        setKey(key, std::vector<std::string>{ToParam(keyParams)...});
    }
    void updateText();
    // setKey on a label that a template may leave out.
    static void SetKeyOf(MultilingualText* label, const std::string& key) {
        if (label != nullptr) {
            label->setKey(key);
        }
    }

    const std::string& text() const { return _text; }
    void SetText(std::string text);
    void SetTextSink(TextSink sink);

    Engine2D::Translator* i18n;
    std::string multilingual_key;
    std::vector<std::string> multilingual_params;

private:
    template <typename T>
    static std::string ToParam(const T& value) {
        return fmt::format("{}", value);
    }

    void Awake() override;

    std::string _text;
    TextSink _sink;
};
