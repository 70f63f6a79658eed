// The catalogue of generated resources; the paths are the ones the game loads.
#include "AssetCatalogue.h"

#include "EconomyPictures.h"
#include "SeatPictures.h"
#include "ShellPictures.h"
#include "Sounds.h"
#include "TilePictures.h"
#include "UiPictures.h"

namespace AssetGen {

namespace {

// Pairs resource paths with the functions that produce their pictures and sounds. Nothing is
// painted or synthesised while the lists are built: an entry holds a callable, and the work
// happens when the caller invokes it. A painter without parameters is stored directly, and one
// that needs an argument is wrapped in a lambda that fixes it. Pictures() appends its own entries,
// then passes the same vector to AddShellPictures and AddEconomyPictures, which append theirs.
void AddShellPictures(std::vector<PictureAsset>& pictures) {
    pictures.push_back({"Images/NewImage/Menu/background", PaintMenuBackdrop});
    pictures.push_back({"Images/NewImage/Logo/logo", PaintLogo});
    pictures.push_back({"Images/NewImage/Menu/btn_mode", [] { return PaintModeButton(false); }});
    pictures.push_back({"Images/NewImage/Menu/btn_mode_locked", [] { return PaintModeButton(true); }});
    pictures.push_back({"Images/NewImage/Menu/lock", PaintLock});
    pictures.push_back({"Images/NewImage/Menu/chip_bar", PaintChipBar});
    pictures.push_back({"Images/NewImage/Button/btn_setting", PaintSettingButton});
    pictures.push_back({"Images/NewImage/Button/btn_shop", PaintShopButton});
    pictures.push_back({"Images/NewImage/Promotion/starhaven", PaintPromotion});
}

} // namespace

// Entries keep the order they are pushed in, and no check is made for duplicates: a path pushed
// twice stays in the list twice.
std::vector<PictureAsset> Pictures() {
    std::vector<PictureAsset> pictures;
    const std::string tiles = "Images/Dominoes/Domino/bones_sprite_";
    // Indices below BLANK_INDEX get a face painted from two values. The blank and the back follow
    // under their own indices, which must stay outside this range or two entries would share a
    // path.
    for (int index = 0; index < BLANK_INDEX; ++index) {
        // `index` is captured by value because the lambda outlives the loop; a reference would
        // dangle by the time the picture is painted.
        pictures.push_back({tiles + std::to_string(index), [index] {
                                const auto [top, bottom] = FaceValues(index);
                                return PaintFace(top, bottom);
                            }});
    }
    pictures.push_back({tiles + std::to_string(BLANK_INDEX), PaintBlankFace});
    pictures.push_back({tiles + std::to_string(BACK_INDEX), PaintBack});
    for (int value = 0; value <= 6; ++value) {
        pictures.push_back({"Images/NewImage/Card/Dots/Small/" + std::to_string(value),
                            [value] { return PaintDots(value); }});
    }
    const std::string buttons = "Images/NewImage/Button/";
    pictures.push_back({buttons + "btn_sound_on", [] { return PaintSoundButton(true); }});
    pictures.push_back({buttons + "btn_sound_off", [] { return PaintSoundButton(false); }});
    pictures.push_back({buttons + "btn_music_on", [] { return PaintMusicButton(true); }});
    pictures.push_back({buttons + "btn_music_off", [] { return PaintMusicButton(false); }});
    pictures.push_back({buttons + "chip", PaintChip});
    pictures.push_back({buttons + "star", [] { return PaintStar(true); }});
    pictures.push_back({buttons + "star_rate2", [] { return PaintStar(false); }});
    pictures.push_back({buttons + "btn_green", [] { return PaintWideButton(Hex(0x2E9E5B)); }});
    pictures.push_back({buttons + "btn_orange", [] { return PaintWideButton(Hex(0xE08A1E)); }});
    // Packs count from 1, and the number serves both as the file name and as the painter's
    // argument.
    for (int pack = 1; pack <= 5; ++pack) {
        pictures.push_back(
            {"Images/NewImage/Shop/" + std::to_string(pack), [pack] { return PaintShopPack(pack); }});
    }
    pictures.push_back({"Images/NewImage/Table/felt", PaintFelt});
    pictures.push_back({"Images/NewImage/Frame/panel", PaintPanel});
    pictures.push_back({"Images/NewImage/Frame/dialog", PaintDialog});
    pictures.push_back({"Images/NewImage/Frame/card", PaintCard});
    pictures.push_back({"Images/NewImage/Frame/bar", PaintBar});
    pictures.push_back({"Images/NewImage/Frame/tray", PaintTray});
    // The two seat pictures are not alternatives of one panel: `true` paints just a border with a
    // dark halo, and the middle stays transparent.
    pictures.push_back({"Images/NewImage/Frame/seat", [] { return PaintSeatPanel(false); }});
    pictures.push_back({"Images/NewImage/Frame/seat_turn", [] { return PaintSeatPanel(true); }});
    // Avatars count from 0, so the last path ends in AVATAR_COUNT - 1.
    for (int avatar = 0; avatar < AVATAR_COUNT; ++avatar) {
        pictures.push_back(
            {"Images/NewImage/Avatar/" + std::to_string(avatar), [avatar] { return PaintAvatar(avatar); }});
    }
    AddShellPictures(pictures);
    AddEconomyPictures(pictures);
    return pictures;
}

std::vector<SoundAsset> Sounds() {
    return {
        {"Sound/click", Click},
        {"Sound/domino_on_table", DominoOnTable},
        {"Sound/get_domino", GetDomino},
        {"Sound/shuffle", Shuffle},
        {"Sound/lucky_domino", LuckyDomino},
        {"Sound/end_round", EndRound},
        {"Sound/result", Result},
        {"Sound/sum_all_fives", SumAllFives},
        {"Sound/MusicBG2", TableMusic},
        {"Sound/SFX_MusicMenu2", MenuMusic},
    };
}

} // namespace AssetGen
