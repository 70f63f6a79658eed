# Unity builds: each target's sources compile in batches, so the headers and the inline code they share are
# parsed and compiled once per batch rather than once per file; most of a cold build's time is there.
# A batch is one translation unit, so names in anonymous namespaces must differ within a target: the files
# listed at the end, which share such a name with another file of their target, compile on their own, and
# ./scripts/check-unity finds new clashes. The default and sanitizer presets build each target as a single
# batch, which takes ./scripts/test's builds from about 4,200 to 1,400 seconds of compiling; an edit then
# recompiles its whole target, so a build for editing turns it off with -DDOMINOES_UNITY=OFF.
option(DOMINOES_UNITY "Compile each target's sources in batches" OFF)
set(DOMINOES_UNITY_BATCH 8 CACHE STRING "Sources per unity batch (0: a whole target)")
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
        Assets/Scenes/CanvasParts.cpp
        Assets/Scenes/DemoScene.cpp
        Assets/Scenes/MenuScene.cpp
        Assets/Scenes/SeatPanel.cpp
        Assets/Scenes/ShellSceneParts.cpp
        Assets/Scenes/Templates/SetupTemplates.cpp
        Assets/Scripts/Engine/Controller/DominoControllerDrawing.cpp
        Assets/Scripts/Engine/Rules/Placement.cpp
        Assets/Scripts/Players/AI/ExpertAIController.cpp
        Assets/Scripts/Players/AI/GreedyAIController.cpp
        Assets/Scripts/Players/PlayerController.cpp
        Assets/Scripts/Players/PlayerControllerTurn.cpp
        Engine2D/RuntimePictures.cpp
        Engine2D/Scheduler.cpp
        Engine2D/TweenManager.cpp
        Engine2D/Ui/RectTransform.cpp
        Engine2D/XdgLinkOpener.cpp
        Runtime/Services/FirebaseRuntime.cpp
        bench/UiBench.cpp
        tests/Engine2D/Sdl/EconomyWindowTest.cpp
        tests/Engine2D/Sdl/JourneyWindowTest.cpp
        tests/Engine2D/Sdl/ShellWindowTest.cpp
        tests/Engine2D/Sdl/TableEndToEndTest.cpp
        tests/Engine2D/Sdl/VirtualDisplay.cpp)
    # The picture generator's files share most of their palette and constants: it builds file by file.
    if(TARGET dominoes_assetgen)
        set_target_properties(dominoes_assetgen PROPERTIES UNITY_BUILD OFF)
    endif()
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
