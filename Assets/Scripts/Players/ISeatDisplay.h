// What a seat shows on its panel: scores, chips, notices and the turn bar.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class ISeatDisplay {
public:
    virtual ~ISeatDisplay() = default;

    // The panel is shown while its seat takes part in the table.
    virtual void SetShown(bool shown) = 0;
    virtual void SetScore(std::int32_t score) = 0;
    virtual void SetTotalScore(std::int32_t totalscore) = 0;
    virtual void UpdateTextCoin(std::int32_t value) = 0;
    // The translation of `key` filled with `keyParams`, shown for `timeShow` seconds; a newer notice
    // replaces the text of one still showing.
    virtual void ShowNotification(const std::string& key, float timeShow,
                                  const std::vector<std::string>& keyParams) = 0;
    virtual void StopTimer() = 0;

    // The turn bar of the turn cycle; a panel without a bar may ignore them.
    virtual void StartTimer() {}
    virtual void PauseTimer() {}
    virtual void ResumeTimer() {}
    // Run when a full bar runs out; none clears it.
    virtual void SetOnEndTimer(std::function<void()> /*onEndTimer*/) {}
    // A touch of the human: from then on the reminder follows each quiet spell of the turn.
    virtual void NoteTouch() {}
};
