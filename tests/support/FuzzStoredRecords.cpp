// The fuzz bodies of native message bodies and of the records the services package and the game store.
#include "Engine2D/BoundedJson.h"
#include "Monetisation/EventConversionManager.h"
#include "Runtime/Bridge/JsonReply.h"
#include "Runtime/Services/FirebaseRemoteConfigManager.h"
#include "Runtime/Services/JsonEngineConverter.h"
#include "Runtime/Services/JsonLibraryConverter.h"
#include "support/FuzzTargets.h"
#include "support/ScopedMemoryStore.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <variant>

namespace TestSupport::Fuzz {

namespace {

using Ovra::Internal::JsonReply;

// The fields the package's handlers read, beside every field the body itself names.
const std::vector<std::string> HANDLER_FIELDS = {"code",         "message",   "ad_id",   "rewarded",
                                                 "width",        "height",    "name",    "signatures",
                                                 "callback_tag", "host_name", "time_out"};

std::string Escaped(const std::exception& e) {
    return std::string("an exception outside the contract escaped: ") + e.what();
}

// One typed read of `key`: nothing when it gave what the body holds or refused it as malformed.
template <typename Read, typename Check>
Finding TryRead(const std::string& key, Read read, Check holds) {
    // A std::invalid_argument counts as a refusal and passes, even where the body holds a fitting
    // value. It has to be caught before std::exception, its base, or each refusal would be
    // reported as a finding.
    try {
        if (!holds(read())) {
            return "the read of \"" + key + "\" gave another value than the body holds";
        }
    } catch (const std::invalid_argument&) {
    } catch (const std::exception& e) {
        return Escaped(e);
    }
    return std::nullopt;
}

// The body parsed by the JSON library is the reference for the reply's typed reads. An absent key
// must give the type's default (zero, false, empty) or be refused. A present one must hold the
// type asked for, so a read that returns normally on a mismatched value is a finding.
Finding ReadEveryWay(const JsonReply& reply, const nlohmann::json& body, const std::string& key) {
    const auto found = body.find(key);
    const nlohmann::json* value = found == body.end() ? nullptr : &*found;
    // Unsigned values are compared as 64-bit unsigned first: 18446744073709551615 taken as a
    // signed 64-bit number would become -1 and seem to fit.
    const auto fits32 = [](const nlohmann::json& v) {
        return v.is_number_integer() && (v.is_number_unsigned() ? v.get<std::uint64_t>() <= INT32_MAX
                                                                : v.get<std::int64_t>() >= INT32_MIN &&
                                                                      v.get<std::int64_t>() <= INT32_MAX);
    };
    // The five reads all run while this array is built; the loop below then reports the first
    // finding in this order.
    const Finding findings[] = {
        TryRead(
            key, [&] { return reply.Int(key); },
            [&](std::int32_t got) {
                return value == nullptr ? got == 0 : fits32(*value) && got == value->get<std::int64_t>();
            }),
        TryRead(
            key, [&] { return reply.Double(key); },
            [&](double got) {
                // NaN never equals itself, so two NaNs are accepted by their own test.
                return value == nullptr
                           ? got == 0.0
                           : value->is_number() && (got == value->get<double>() ||
                                                    (std::isnan(got) && std::isnan(value->get<double>())));
            }),
        TryRead(
            key, [&] { return reply.Bool(key); },
            [&](bool got) {
                return value == nullptr ? !got : value->is_boolean() && got == value->get<bool>();
            }),
        TryRead(
            key, [&] { return reply.String(key); },
            [&](const std::string& got) {
                return value == nullptr ? got.empty()
                                        : value->is_string() && got == value->get<std::string>();
            }),
        TryRead(
            key, [&] { return reply.Strings(key); },
            [&](const std::vector<std::string>& got) {
                // Only the number of elements is compared, not their texts.
                return value == nullptr ? got.empty() : value->is_array() && got.size() == value->size();
            }),
    };
    for (const auto& finding : findings) {
        if (finding) {
            return finding;
        }
    }
    return std::nullopt;
}

// Numbers compare by value: the converters cannot tell 3 from 3.0, nor a 32-bit from a 64-bit number.
std::optional<long double> Number(const Ovra::PlainValue& value) {
    if (const auto* i32 = std::get_if<std::int32_t>(&value)) {
        return *i32;
    }
    // Where long double is wider than double, large integers stay distinct: 9007199254740993 would
    // round to 9007199254740992 as a double.
    if (const auto* i64 = std::get_if<std::int64_t>(&value)) {
        return static_cast<long double>(*i64);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return *real;
    }
    return std::nullopt;
}

bool SameValue(const Ovra::PlainValue& a, const Ovra::PlainValue& b) {
    const auto x = Number(a);
    const auto y = Number(b);
    // A number against a non-number differs. Two non-numbers fall through to the variant's own
    // comparison, which needs the same alternative as well as the same value.
    if (x || y) {
        return x && y && *x == *y;
    }
    return a == b;
}

bool Finite(const Ovra::PlainValue& value) {
    const auto* real = std::get_if<double>(&value);
    return real == nullptr || std::isfinite(*real);
}

// A record written and read again keeps every field JSON can hold (an infinity or NaN has no JSON form and
// is written as null, which reads as absent), in order.
bool ReadsTheSame(const Ovra::PlainRecord& written, const Ovra::PlainRecord& read) {
    // Position in the record read back; it moves only past fields that should have survived.
    // Written a=1, b=infinity, c=2 must read back as a, c: b is skipped, c is matched at position
    // 1, and the walk ends at 2.
    std::size_t at = 0;
    for (const auto& [key, value] : written) {
        if (!Finite(value)) {
            continue;
        }
        // The size test comes first, so a record that came back too short is never indexed past
        // its end.
        if (at == read.size() || read[at].first != key || !SameValue(read[at].second, value)) {
            return false;
        }
        ++at;
    }
    // Fields left over in the record read back are a difference too.
    return at == read.size();
}

bool HasRepeatedNames(const Ovra::PlainRecord& record) {
    std::set<std::string> names;
    for (const auto& field : record) {
        if (!names.insert(field.first).second) {
            return true;
        }
    }
    return false;
}

Finding RoundTrip(const Ovra::PlainRecord& record,
                  const std::vector<const Ovra::IJsonConverter*>& converters) {
    // An object that names a field twice is read as it stands, but no writer keeps both.
    if (HasRepeatedNames(record)) {
        return std::nullopt;
    }
    // Each converter's text is read by both converters, itself included, so two converters give
    // four combinations and a text only its own writer understands is found.
    for (const auto* writer : converters) {
        // Declared outside the try so that the failure message can quote it; it is still empty if
        // Serialize itself threw.
        std::string text;
        try {
            text = writer->Serialize(record);
            for (const auto* reader : converters) {
                if (!ReadsTheSame(record, reader->Deserialize(text))) {
                    return "a record written as " + text + " reads back differently";
                }
            }
        } catch (const std::exception& e) {
            // Here std::invalid_argument is a finding as well: the record was already accepted
            // once, so refusing to write it or read it back breaks the round trip.
            return "a record read, then written as \"" + text + "\", failed: " + e.what();
        }
    }
    return std::nullopt;
}

// A counter stops at its limit.
std::int32_t OneMore(std::int32_t count) {
    // Adding one to 2147483647 would overflow a signed integer, which is undefined, so the
    // expected count stays there.
    return count == std::numeric_limits<std::int32_t>::max() ? count : count + 1;
}

} // namespace

// The reply parser goes first and may refuse the text with std::invalid_argument, which ends the
// input without a finding. Text it accepts must also be an object to the bounded reader, and then
// each key is read in every type against that object.
Finding BridgePayload(Input input) {
    const std::string_view text = Text(input);
    std::optional<JsonReply> reply;
    try {
        reply = JsonReply::Parse(text);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    } catch (const std::exception& e) {
        return Escaped(e);
    }
    // Empty text is not valid JSON, so an empty object stands as its reference and the reads of
    // the handlers' fields are held to their defaults.
    const auto body = text.empty() ? std::optional(nlohmann::json::object())
                                   : Engine2D::BoundedJson::Parse<nlohmann::json>(text, nullptr);
    if (!body || !body->is_object()) {
        return "a body the bounded reader refuses was read";
    }
    // Starting from the handlers' fields covers keys the body lacks; a name in both lists is
    // merely checked twice.
    std::vector<std::string> keys = HANDLER_FIELDS;
    for (const auto& item : body->items()) {
        keys.push_back(item.key());
    }
    for (const auto& key : keys) {
        if (auto finding = ReadEveryWay(*reply, *body, key)) {
            return finding;
        }
    }
    return std::nullopt;
}

// Each converter reads the input on its own, and the two need not agree on whether to accept it. A
// record that is accepted is turned into the manager's data and then sent through the round trip.
Finding RemoteConfigRecord(Input input) {
    const Ovra::JsonLibraryConverter library;
    const Ovra::JsonEngineConverter engine;
    const std::vector<const Ovra::IJsonConverter*> converters{&library, &engine};
    for (const auto* converter : converters) {
        Ovra::PlainRecord record;
        try {
            record = converter->Deserialize(Text(input));
        } catch (const std::invalid_argument&) {
            // One converter's refusal does not spare the other, so the loop goes on.
            continue;
        } catch (const std::exception& e) {
            return Escaped(e);
        }
        try {
            // The result is dropped, since only the kind of exception matters. A record refused
            // here as the manager's data still goes on to the round trip.
            Ovra::FromPlainRecord<Ovra::FirebaseRemoteConfigManager::Data>(record);
        } catch (const std::invalid_argument&) {
        } catch (const std::exception& e) {
            return Escaped(e);
        }
        if (auto finding = RoundTrip(record, converters)) {
            return finding;
        }
    }
    return std::nullopt;
}

Finding ConversionRecord(Input input) {
    using Dominoes::EventConversionManager;
    ScopedMemoryStore store;
    // The input is stored as it came, whether or not it is JSON, so Load has to cope with damaged
    // text: any exception from here on is a finding.
    store->SetString("conversion_manager", std::string(Text(input)));
    try {
        EventConversionManager::Load();
        // Held by value, so the loads and counts that follow cannot change the figures compared
        // against.
        const auto loaded = EventConversionManager::Data();
        EventConversionManager::Load();
        if (EventConversionManager::Data().NumWatchAd != loaded.NumWatchAd ||
            EventConversionManager::Data().NumPurchase != loaded.NumPurchase) {
            return "the counters read differently once loaded";
        }
        EventConversionManager::TrackWatchAd();
        EventConversionManager::TrackPurchase();
        // Loading again before comparing checks the counts that were saved, not just those in
        // memory.
        EventConversionManager::Load();
        const auto counted = EventConversionManager::Data();
        // From 4 watches the reload must give 5, while a counter already at 2147483647 must stay
        // there.
        if (counted.NumWatchAd != OneMore(loaded.NumWatchAd) ||
            counted.NumPurchase != OneMore(loaded.NumPurchase)) {
            return "one more watch and purchase were not counted once each";
        }
    } catch (const std::exception& e) {
        return Escaped(e);
    }
    return std::nullopt;
}

} // namespace TestSupport::Fuzz
