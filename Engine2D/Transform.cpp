// Transform hierarchy and the 2D affine maps between local and world space.
#include "Engine2D/Transform.h"

#include "Engine2D/GameObject.h"
#include "Engine2D/SceneGraph.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace Engine2D {

namespace {

// Rotation about z and scale in the plane, with z carried separately (it only orders drawing).
struct Affine {
    // x becomes a*x + c*y + tx and y becomes b*x + d*y + ty. Transform keeps these eight floats in
    // `_world` through bit_cast, so the size must match that array and the struct must stay
    // trivially copyable.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, sz = 1, tz = 0;

    static Affine Local(Vector3 position, float degrees, Vector3 scale) {
        // Most objects stand unturned; sin 0 and cos 0 are exact, so skipping them changes no result.
        if (degrees == 0.0F) {
            return {scale.x, 0.0F, -0.0F * scale.y, scale.y, position.x, position.y, scale.z, position.z};
        }
        const auto [cs, sn] = CosSin(degrees);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y,
                position.x,   position.y,   scale.z,       position.z};
    }
    // Objects keep a few turns (tiles stand at quarter turns), asked for every frame: the last answers are
    // kept per thread, the same values the functions give.
    static std::pair<float, float> CosSin(float degrees) {
        struct Turn {
            // NaN equals nothing, so an unused slot never passes for a stored angle.
            float degrees = std::numeric_limits<float>::quiet_NaN();
            float cs = 1.0F;
            float sn = 0.0F;
        };
        constexpr unsigned slotBits = 4;
        thread_local std::array<Turn, std::size_t{1} << slotBits> turns{};
        // Fibonacci hashing: whole angles differ in their high bits only.
        const std::uint32_t hash = std::bit_cast<std::uint32_t>(degrees) * 0x9E3779B1U;
        // The top 4 bits pick one of 16 slots. Angles that share a slot replace each other, which
        // costs a new computation but never gives a wrong answer, as the slot records its angle.
        Turn& slot = turns[hash >> (32U - slotBits)];
        if (!(slot.degrees == degrees)) {
            const float radians = degrees * std::numbers::pi_v<float> / 180.0F;
            slot = {degrees, std::cos(radians), std::sin(radians)};
        }
        return {slot.cs, slot.sn};
    }
    // Applies `l` first and this map second, so the parent's map calls it with the child's. A
    // parent scaled by 2 at x = 10 puts a child at local x = 3 at 2 * 3 + 10 = 16.
    Affine Then(const Affine& l) const {
        return {a * l.a + c * l.b,        b * l.a + d * l.b,        a * l.c + c * l.d, b * l.c + d * l.d,
                a * l.tx + c * l.ty + tx, b * l.tx + d * l.ty + ty, sz * l.sz,         sz * l.tz + tz};
    }
    Vector3 Apply(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz}; }
    // A degenerate map (a zero scale) has no inverse; the point maps to the origin rather than to NaN.
    Vector3 Invert(Vector3 p) const {
        const float det = a * d - b * c;
        const float x = p.x - tx;
        const float y = p.y - ty;
        if (det == 0.0F) {
            return {};
        }
        return {(d * x - c * y) / det, (a * y - b * x) / det, sz != 0.0F ? (p.z - tz) / sz : 0.0F};
    }
};

// Under a zero parent scale no local scale can restore the world one, so SetParent stores the
// world value itself instead of infinity or NaN.
float SafeDivide(float value, float by) {
    return by != 0.0F ? value / by : value;
}

} // namespace

// Compares bytes, not values: a NaN written twice counts as unchanged, while going from 0 to -0
// counts as a change.
void Transform::Assign(Vector3& field, Vector3 value) {
    if (std::memcmp(&field, &value, sizeof(Vector3)) != 0) {
        field = value;
        InvalidateWorld();
    }
}

// Stopping at a stale transform relies on everything below it being stale already. The version
// therefore rises once per change from fresh to stale, not once per write.
void Transform::InvalidateWorld() {
    if (_worldStale) {
        return;
    }
    _worldStale = true;
    ++_worldVersion;
    for (Transform* child : _children) {
        child->InvalidateWorld();
    }
}

void Transform::RefreshWorld() const {
    if (!_worldStale) {
        return;
    }
    Affine world = Affine::Local(_localPosition, _localEulerAngles.z, _localScale);
    if (_parent != nullptr) {
        // The parent must be fresh before its map is read. Clearing this flag under a stale parent
        // would also keep later InvalidateWorld calls from reaching this transform.
        _parent->RefreshWorld();
        world = std::bit_cast<Affine>(_parent->_world).Then(world);
    }
    _world = std::bit_cast<std::array<float, 8>>(world);
    _worldStale = false;
}

Vector3 Transform::Position() const {
    RefreshWorld();
    return std::bit_cast<Affine>(_world).Apply({});
}

void Transform::SetPosition(Vector3 position) {
    // The parent's inverse turns the world point into a local one; if the parent's map is
    // flattened in the plane, the result is the local origin.
    SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(position) : position);
}

// Sums the angles up the chain without wrapping: 270 under a parent at 180 reads as 450.
Vector3 Transform::EulerAngles() const {
    return _parent != nullptr ? _parent->EulerAngles() + _localEulerAngles : _localEulerAngles;
}

void Transform::SetEulerAngles(Vector3 angles) {
    SetLocalEulerAngles(_parent != nullptr ? angles - _parent->EulerAngles() : angles);
}

// Multiplies the scales axis by axis and leaves rotation out, so the skew that a turned child gets
// under an unevenly scaled parent shows in `_world` but not here.
Vector3 Transform::LossyScale() const {
    if (_parent == nullptr) {
        return _localScale;
    }
    const Vector3 p = _parent->LossyScale();
    return {p.x * _localScale.x, p.y * _localScale.y, p.z * _localScale.z};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    RefreshWorld();
    return std::bit_cast<Affine>(_world).Apply(local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    RefreshWorld();
    return std::bit_cast<Affine>(_world).Invert(world);
}

Transform* Transform::Root() {
    Transform* top = this;
    while (top->_parent != nullptr) {
        top = top->_parent;
    }
    return top;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->_parent) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

// Roots are listed in the graph, so ordering and moving work alike with or without a parent. Which
// list comes back depends on `_parent` at the time of the call.
std::vector<Transform*>& Transform::Siblings() const {
    return _parent != nullptr ? _parent->_children : _owner->Graph()._roots;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // IsChildOf counts the transform itself, so this covers both cases; a cycle would make the
    // walks up the parent chain endless.
    if (parent != nullptr && parent->IsChildOf(*this)) {
        throw std::invalid_argument("Cannot parent '" + _owner->Name() + "' under itself or its descendant");
    }
    if (parent == _parent) {
        return;
    }
    // World values are read while the old parent still applies, as they cannot be recovered after
    // the switch.
    const Vector3 position = Position();
    const Vector3 angles = EulerAngles();
    const Vector3 scale = LossyScale();
    // Siblings() follows `_parent`, so the erase has to come before the assignment and the push
    // after it.
    std::erase(Siblings(), this);
    _parent = parent;
    Siblings().push_back(this);
    // The local values have not changed, so no Assign call would mark the world map stale for the
    // new parent.
    InvalidateWorld();
    if (worldPositionStays) {
        SetPosition(position);
        SetEulerAngles(angles);
        const Vector3 p = parent != nullptr ? parent->LossyScale() : Vector3::One();
        // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
        SetLocalScale({SafeDivide(scale.x, p.x), SafeDivide(scale.y, p.y), SafeDivide(scale.z, p.z)});
    }
    _owner->Graph().RefreshActivity(*_owner);
}

Transform* Transform::GetChild(std::size_t index) const {
    if (index >= _children.size()) {
        throw std::out_of_range("Child index " + std::to_string(index) + " out of range for '" +
                                _owner->Name() + "'");
    }
    return _children[index];
}

// Goes down one name per call: "a/b" finds child a, then b below it. Only the first child with a
// matching name is followed, so a later namesake is not tried even when the rest of the path
// fails.
Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : _children) {
        if (child->_owner->Name() == head) {
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

std::size_t Transform::GetSiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts places once this transform is taken out, and too large a value means last: in A
// B C, moving A to 1 gives B A C.
void Transform::SetSiblingIndex(std::size_t index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    const std::size_t place = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(place), this);
}

void Transform::SetAsLastSibling() {
    // The size still includes this transform, so it is one past the last place after the erase,
    // and SetSiblingIndex clamps it.
    SetSiblingIndex(Siblings().size());
}

} // namespace Engine2D
