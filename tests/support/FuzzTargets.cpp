// The fuzz bodies: each parser's contract, checked on one input.
#include "support/FuzzTargets.h"

#include "Engine/Rules/DominoData.h"
#include "Engine2D/AudioClip.h"
#include "Engine2D/BoundedJson.h"
#include "Engine2D/Translator.h"
#include "Runtime/Ads/Config/AdsConfig.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

namespace TestSupport::Fuzz {

namespace {

// What a filled text may add to its table's text: the widest field the tables allow, per argument.
constexpr std::size_t ROOM_PER_FIELD = 128;

} // namespace

// The two contract types are caught first because both derive from std::exception, so the general
// handler sees only the rest, such as the JSON library's errors, and turns their text into the
// finding.
Finding AdsConfig(Input input) {
    try {
        Ovra::AdsConfig::Parse(Text(input));
    } catch (const std::invalid_argument&) {
    } catch (const std::out_of_range&) {
    } catch (const std::exception& escaped) {
        return std::string("an exception outside the contract escaped: ") + escaped.what();
    }
    return std::nullopt;
}

Finding TranslationTable(Input input) {
    const std::string_view text = Text(input);
    Engine2D::Translator translator([](const std::string&) { return std::nullopt; });
    if (!translator.LoadTable("en", text)) {
        return std::nullopt;
    }
    // Parses the same bytes a second time, apart from the translator, to get the keys and source
    // texts that the fills below are measured against.
    const auto document = Engine2D::BoundedJson::Parse<nlohmann::json>(text, nullptr);
    if (!document || !document->is_object()) {
        return "a table the bounded reader refuses was loaded";
    }
    const std::vector<std::string> arguments{"7", "two words", ""};
    for (const auto& [key, value] : document->items()) {
        const std::string filled = translator.Translate(key, arguments);
        // A value that is not a string is measured as if its text were the key.
        const std::string source = value.is_string() ? value.get<std::string>() : key;
        const auto fields = static_cast<std::size_t>(std::count(source.begin(), source.end(), '{'));
        // Every opening brace counts as a field, closed or not, so the limit errs on the generous
        // side: a 5-byte key with the text "Win {0}" may fill to max(5, 7 + 128) = 135 bytes.
        if (filled.size() > std::max(key.size(), source.size() + fields * ROOM_PER_FIELD)) {
            return "the text of \"" + key + "\" filled to " + std::to_string(filled.size()) + " bytes";
        }
    }
    return std::nullopt;
}

Finding Wav(Input input) {
    try {
        const auto clip = Engine2D::AudioClip::FromWav("fuzz", input);
        // The channel test comes first so that the remainder never divides by zero; 7 samples on 2
        // channels would be a finding.
        if (clip.Channels() < 1 || clip.Samples().size() % static_cast<std::size_t>(clip.Channels()) != 0) {
            return "samples are not whole frames";
        }
        if (clip.Samples().size() > input.size()) {
            return "more samples than bytes";
        }
    } catch (const std::runtime_error&) {
    }
    return std::nullopt;
}

Finding TileRecords(Input input) {
    std::string reason;
    const auto items = Dominoes::Rules::ItemsFromJson(Text(input), &reason);
    if (!items) {
        // A refusal keeps the contract only if it filled in the reason.
        return reason.empty() ? Finding("refused without a reason") : std::nullopt;
    }
    // Compares the parsed items, not the texts, so an input may differ from the written form in
    // spacing alone.
    const auto again = Dominoes::Rules::ItemsFromJson(Dominoes::Rules::ItemsToJson(*items));
    if (!again || *again != *items) {
        return "a record read back differently once written";
    }
    return std::nullopt;
}

} // namespace TestSupport::Fuzz
