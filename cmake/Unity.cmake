# Unity builds: each target's sources compile in batches, so the headers and the inline code they share are
# parsed and compiled once per batch rather than once per file; most of a cold build's time is there.
# A batch is one translation unit, so names in anonymous namespaces must differ within a target: the files
# listed at the end, which share such a name with another file of their target, compile on their own.
# -DDOMINOES_UNITY=OFF builds file by file (quicker after a one-file change).
option(DOMINOES_UNITY "Compile each target's sources in batches" ON)
set(DOMINOES_UNITY_BATCH 8 CACHE STRING "Sources per unity batch")
if(DOMINOES_UNITY)
    set(CMAKE_UNITY_BUILD ON)
    set(CMAKE_UNITY_BUILD_BATCH_SIZE ${DOMINOES_UNITY_BATCH})
endif()

# Called once every target exists: source properties belong to the folder that made the target.
function(dominoes_unity_exclusions)
    if(NOT DOMINOES_UNITY)
        return()
    endif()
    set(alone
        Assets/Scenes/MenuScene.cpp
        Assets/Scenes/Templates/GiftTemplates.cpp
        Assets/Scenes/Templates/MatchDialogTemplates.cpp
        Assets/Scenes/Templates/SetupTemplates.cpp
        Assets/Scenes/Templates/ShopTemplate.cpp
        Assets/Scripts/Engine/Rules/Placement.cpp
        Assets/Scripts/Players/AI/ExpertAIController.cpp
        Assets/Scripts/Players/AI/GreedyAIController.cpp
        Assets/Scripts/Players/PlayerControllerTurn.cpp
        Assets/Scripts/UI/Dialog/ThankYouDialog.cpp
        Assets/Scripts/UI/Dialog/WelcomGiftDialogV2.cpp
        Engine2D/KeyValueStore.cpp
        Engine2D/LinkOpener.cpp
        Native/Ads/DesktopAdNetworks.cpp
        Native/Store/StoreSheetOverlay.cpp
        bench/UiBench.cpp
        tests/App/ServicesBootstrapTest.cpp
        tests/App/SimulationCommandTest.cpp
        tests/Engine2D/Sdl/EconomyWindowTest.cpp
        tests/Engine2D/Sdl/TableEndToEndTest.cpp
        tests/Scripts/Players/AI/BlockingGreedyAIControllerTest.cpp
        tests/Scripts/Players/AI/ReinforcementAIControllerTest.cpp
        tests/Scripts/UI/LuckyDrawTest.cpp
        tools/AssetGen/SeatPictures.cpp
        tools/AssetGen/ShellPictures.cpp)
    list(TRANSFORM alone PREPEND ${PROJECT_SOURCE_DIR}/)
    dominoes_folders_below(${PROJECT_SOURCE_DIR} folders)
    set_source_files_properties(${alone} DIRECTORY ${folders} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# Every folder added below `dir`, `dir` included.
function(dominoes_folders_below dir out)
    get_directory_property(subfolders DIRECTORY ${dir} SUBDIRECTORIES)
    set(all ${dir})
    foreach(sub IN LISTS subfolders)
        dominoes_folders_below(${sub} below)
        list(APPEND all ${below})
    endforeach()
    set(${out} ${all} PARENT_SCOPE)
endfunction()
