// The run's own pictures, shared by the window's texture cache and the layout's size lookups.
#include "Engine2D/RuntimePictures.h"

#include "Engine2D/SpritePictures.h"

#include <map>
#include <mutex>

namespace Engine2D {

namespace {

// Keeps run-time pictures in one process-wide map from prefixed path to shared picture, guarded by
// a mutex. Add publishes the pixel size before the picture can be found, and Find shares
// ownership, so a picture in use outlives Clear.
struct Pictures {
    std::mutex lock;
    std::map<std::string, std::shared_ptr<const WebPicture>, std::less<>> byPath;
};

Pictures& State() {
    static Pictures pictures;
    return pictures;
}

} // namespace

std::string RuntimePictures::Add(const std::string& name, std::shared_ptr<const WebPicture> picture) {
    std::string path = std::string(PREFIX) + name;
    // `picture` must not be null, and its size has to be read before the move below.
    SpritePictures::SetPixelSize(path,
                                 {static_cast<float>(picture->width), static_cast<float>(picture->height)});
    std::lock_guard lock(State().lock);
    // When the path is already taken, try_emplace keeps the first picture.
    State().byPath.try_emplace(path, std::move(picture));
    return path;
}

std::shared_ptr<const WebPicture> RuntimePictures::Find(std::string_view path) {
    std::lock_guard lock(State().lock);
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto found = State().byPath.find(path);
    return found != State().byPath.end() ? found->second : nullptr;
}

void RuntimePictures::Clear() {
    std::lock_guard lock(State().lock);
    State().byPath.clear();
}

} // namespace Engine2D
