// A translatable label: its key, its placeholder values and the text they give.
#include "UI/MultilingualText.h"

#include "Engine2D/Translator.h"
#include "Engine2D/Ui/Text.h"
#include "UI/LanguageManager.h"

// Keeps one current text and pushes it to a sink on every change. Construction registers the label
// with the language manager and destruction removes it, so the manager is not left with a dangling
// pointer. Awake connects the object's Text as the sink, and Start then shows the translation.
MultilingualText::MultilingualText(std::string templateText, std::string key, std::vector<std::string> params)
    : i18n(&Engine2D::Translator::Shared()), multilingual_key(std::move(key)),
      multilingual_params(std::move(params)), _text(std::move(templateText)) {
    LanguageManager::addDelegate(this);
}

MultilingualText::~MultilingualText() {
    LanguageManager::removeDelegate(this);
}

void MultilingualText::Awake() {
    // A template's label text is the text to keep when there is no key.
    if (auto* label = GetComponent<Engine2D::Text>()) {
        // Must come before the sink is set: SetTextSink writes _text at once and would blank the
        // label.
        if (_text.empty()) {
            _text = label->text();
        }
        SetTextSink([label](const std::string& text) { label->SetText(text); });
    }
}

void MultilingualText::Start() {
    updateText();
}

std::string MultilingualText::getTextFromKey() const {
    if (multilingual_key.empty() || i18n == nullptr) {
        // Without a key the current text comes back, so a refresh changes nothing.
        return _text;
    }
    return i18n->Translate(multilingual_key, multilingual_params);
}

void MultilingualText::setKey(const std::string& key, const std::vector<std::string>& keyParams) {
    if (key.empty()) {
        return;
    }
    multilingual_key = key;
    multilingual_params = keyParams;
    updateText();
}

void MultilingualText::updateText() {
    SetText(getTextFromKey());
}

void MultilingualText::SetText(std::string text) {
    _text = std::move(text);
    if (_sink) {
        _sink(_text);
    }
}

void MultilingualText::SetTextSink(TextSink sink) {
    _sink = std::move(sink);
    if (_sink) {
        // A sink set late still receives the current text.
        _sink(_text);
    }
}
