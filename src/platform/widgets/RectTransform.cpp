/*
 * Places a rectangle from its anchors, pivot, size delta and anchored position, and maps it to
 * screen pixels. Nearly everything rests on layout(), which works down from the topmost rectangle
 * and, though const, keeps the anchored position and the Transform in step: a Transform moved from
 * outside is read back, otherwise it is written. Setters therefore call layout() before and after
 * a change, and queries such as rect() and GetWorldCorners() run it afresh.
 */
#include "platform/widgets/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/os/Screen.h"
#include "platform/widgets/Canvas.h"

namespace {

Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

// Positive when b lies counter-clockwise from a with y up: (1, 0) and (0, 1) give 1.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

RectTransform* RectTransform::Of(GameObject* go) {
    if (go == nullptr) {
        return nullptr;
    }
    if (auto* rt = go->GetComponent<RectTransform>()) {
        return rt;
    }
    // A lookup can thus change the object; only a null object gives no attempt to add one.
    return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRectTransform() const {
    if (gameObject() == nullptr) {
        return nullptr;
    }
    // Ancestors without a RectTransform are passed over, and their Transforms play no part in the
    // layout.
    for (Transform* t = transform()->parent(); t != nullptr; t = t->parent()) {
        if (auto* rt = t->gameObject()->GetComponent<RectTransform>()) {
            return rt;
        }
    }
    return nullptr;
}

RectTransform::Layout RectTransform::layout() const {
    Layout out;
    if (gameObject() == nullptr) {
        // Without an object there is no parent to measure against, so the anchors are ignored and
        // the size delta is the whole size.
        out.rect =
            Rect(-pivot_.x * sizeDelta_.x, -pivot_.y * sizeDelta_.y, sizeDelta_.x, sizeDelta_.y);
        return out;
    }
    const RectTransform* parent = parentRectTransform();
    // A canvas gets the special treatment below only at the top; one nested under another
    // RectTransform is laid out like any rectangle.
    Canvas* canvas = parent == nullptr ? gameObject()->GetComponent<Canvas>() : nullptr;
    Layout parentLayout;
    float toTransform = 1.0f;  // parent units to Transform units
    if (parent != nullptr) {
        parentLayout = parent->layout();
    } else {
        // The top rectangle lies in the screen measured in canvas units, origin bottom left.
        const Vector2 screen{static_cast<float>(Screen::Width()),
                             static_cast<float>(Screen::Height())};
        const float s =
            Canvas::ScaleFactorFor(screen, canvas != nullptr ? canvas->referenceResolution()
                                                             : Canvas::kReferenceResolution);
        // On a 1600 by 900 screen with s = 2, the parent rectangle is 800 by 450 units. The top
        // Transform is still positioned in pixels, hence toTransform.
        parentLayout.toScreen.m00 = parentLayout.toScreen.m11 = s;
        parentLayout.rect = Rect(0.0f, 0.0f, screen.x / s, screen.y / s);
        toTransform = s;
    }

    Vector2 aMin = anchorMin_, aMax = anchorMax_, pivot = pivot_, sizeDelta = sizeDelta_;
    if (canvas != nullptr) {
        // A root canvas fills the screen whatever its own fields say. With the numbers above its
        // pivot lands at (400, 225) units, written to the Transform as (800, 450).
        aMin = Vector2::zero();
        aMax = Vector2::one();
        pivot = {0.5f, 0.5f};
        sizeDelta = Vector2::zero();
        anchoredPosition_ = Vector2::zero();
    }
    const Rect& pr = parentLayout.rect;
    const Vector2 spanMin = pr.position() + Mul(pr.size(), aMin);
    const Vector2 spanMax = pr.position() + Mul(pr.size(), aMax);
    // In a parent 800 wide, anchors 0.25 and 0.75 span 400; a size delta of -20 makes the width
    // 380. Equal anchors span nothing, so the delta is then the size itself.
    const Vector2 size = spanMax - spanMin + sizeDelta;
    const Vector2 reference = spanMin + Mul(spanMax - spanMin, pivot);

    Transform* t = transform();
    const Vector3 local = t->localPosition();
    // A position other than the one last written means the object was moved through its Transform,
    // so the anchored position is worked out again: found at 430 with the reference at 400, it
    // becomes 30. If they agree, the anchored position rules and the Transform follows a resized
    // parent.
    if (canvas == nullptr && (local.x != writtenPosition_.x || local.y != writtenPosition_.y)) {
        anchoredPosition_ = Vector2(local.x, local.y) / toTransform - reference;
    }
    const Vector2 pivotAt = reference + anchoredPosition_;
    writtenPosition_ = pivotAt * toTransform;
    t->setLocalPosition(
        {writtenPosition_.x, writtenPosition_.y, canvas != nullptr ? 0.0f : local.z});

    // The rectangle's own axes on the parent plane: the first two columns of its rotation,
    // scaled. A rotation about x or y thus mirrors or squashes it, as seen from the screen.
    Mapping linear;
    // The scale s is already in parentLayout.toScreen, so linear is left alone here; only the
    // Transform receives it.
    if (canvas != nullptr) {
        t->setLocalRotation(Quaternion::identity());
        t->setLocalScale({toTransform, toTransform, 1.0f});
    } else {
        const Quaternion q = t->localRotation();
        const Vector3 scale = t->localScale();
        const Vector3 ax = q * Vector3::right();
        const Vector3 ay = q * Vector3::up();
        linear.m00 = ax.x * scale.x;
        linear.m10 = ax.y * scale.x;
        linear.m01 = ay.x * scale.y;
        linear.m11 = ay.y * scale.y;
    }
    const Mapping& p = parentLayout.toScreen;
    out.toScreen.m00 = p.m00 * linear.m00 + p.m01 * linear.m10;
    out.toScreen.m01 = p.m00 * linear.m01 + p.m01 * linear.m11;
    out.toScreen.m10 = p.m10 * linear.m00 + p.m11 * linear.m10;
    out.toScreen.m11 = p.m10 * linear.m01 + p.m11 * linear.m11;
    // The offset is the pivot's place on the screen. Local coordinates are measured from the
    // pivot, which is why the rectangle below starts at minus pivot times size: 200 by 50 with
    // pivot (0, 1) starts at (0, -50).
    out.toScreen.offset = p.Apply(pivotAt);
    out.rect = Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
    return out;
}

void RectTransform::setAnchorMin(Vector2 v) {
    layout();  // takes up a moved Transform before the anchors change
    anchorMin_ = v;
    // Writes the new place to the Transform at once, so code reading the Transform does not see
    // the old one.
    layout();
}

void RectTransform::setAnchorMax(Vector2 v) {
    layout();
    anchorMax_ = v;
    layout();
}

void RectTransform::setPivot(Vector2 v) {
    layout();
    // The anchored position is kept, so the rectangle shifts: with equal anchors and width 100,
    // going from pivot x 0 to 1 moves it 100 to the left.
    pivot_ = v;
    layout();
}

void RectTransform::setSizeDelta(Vector2 v) {
    layout();
    sizeDelta_ = v;
    layout();
}

Vector2 RectTransform::anchoredPosition() const {
    layout();
    return anchoredPosition_;
}

void RectTransform::setAnchoredPosition(Vector2 v) {
    layout();
    anchoredPosition_ = v;
    layout();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Mul(sizeDelta_, pivot_);
}

void RectTransform::setOffsetMin(Vector2 v) {
    // Moves the lower left corner and leaves the upper right where it is. With size delta 100,
    // pivot 0.5 and anchored position 0, going from -50 to -30 gives offset 20, size delta 80 and
    // anchored position 10, so offsetMax stays 50.
    const Vector2 offset = v - offsetMin();
    layout();
    sizeDelta_ -= offset;
    anchoredPosition_ += Mul(offset, Vector2::one() - pivot_);
    layout();
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::setOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    layout();
    sizeDelta_ += offset;
    // The pivot takes its share of the growth, which keeps offsetMin unchanged.
    anchoredPosition_ += Mul(offset, pivot_);
    layout();
}

float RectTransform::rotation() const {
    if (gameObject() == nullptr) {
        return 0.0f;
    }
    const Vector3 ax = transform()->localRotation() * Vector3::right();
    // An x axis pointing straight out of the plane has no direction in it.
    if (ax.x == 0.0f && ax.y == 0.0f) {
        return 0.0f;
    }
    const float degrees = Mathf::Atan2(ax.y, ax.x) * Mathf::Rad2Deg;
    // Atan2 answers from -180 to 180; an axis pointing straight down gives -90, returned as 270.
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

void RectTransform::setRotation(float degrees) {
    if (gameObject() != nullptr) {
        // Sets all three angles, so a turn about x or y is lost.
        transform()->setLocalEulerAngles({0.0f, 0.0f, degrees});
    }
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* parent = parentRectTransform();
    Vector2 parentSize;
    if (parent != nullptr) {
        parentSize = parent->rect().size();
    } else {
        const Vector2 screen{static_cast<float>(Screen::Width()),
                             static_cast<float>(Screen::Height())};
        parentSize = screen / Canvas::ScaleFactorFor(screen, Canvas::kReferenceResolution);
    }
    Vector2 delta = sizeDelta_;
    if (axis == Axis::Horizontal) {
        // Solves the size formula of layout() for the delta: 300 wanted in a parent 800 wide with
        // anchors 0.25 and 0.75 gives 300 - 400 = -100. The other axis keeps its delta.
        delta.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    } else {
        delta.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    }
    setSizeDelta(delta);
}

Rect RectTransform::rect() const {
    return layout().rect;
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Layout l = layout();
    const Rect& r = l.rect;
    // Lower left, upper left, upper right, lower right in the rectangle's own axes.
    // ContainsScreenPoint needs neighbours in sequence, as it walks the edges.
    const Vector2 local[4] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    std::array<Vector3, 4> out{};
    for (int i = 0; i < 4; ++i) {
        const Vector2 p = l.toScreen.Apply(local[i]);
        out[static_cast<std::size_t>(i)] = {p.x, p.y, 0.0f};
    }
    return out;
}

bool RectTransform::ContainsScreenPoint(Vector2 point) const {
    const auto corners = GetWorldCorners();
    Vector2 c[4];
    for (int i = 0; i < 4; ++i) {
        c[i] = {corners[static_cast<std::size_t>(i)].x, corners[static_cast<std::size_t>(i)].y};
    }
    // An upright rectangle is compared edge by edge, so a point on an edge is exactly inside.
    if (c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y) {
        // A mirrored rectangle can have corner 0 to the right of or above corner 2, so the bounds
        // are sorted.
        const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
        const float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
        return point.x >= x0 && point.x <= x1 && point.y >= y0 && point.y <= y1;
    }
    // A turned one: the point must lie on the inner side of all four edges, with a thousandth
    // of a pixel of slack for the rounding of the turned corners.
    const float area = Cross(c[2] - c[0], c[3] - c[1]);
    // The cross product of the diagonals is twice the signed area; zero here means the shape is
    // squashed to a line.
    if (area == 0.0f) {
        return false;
    }
    // Mirroring reverses the corner order and with it the sign, so side makes inside positive
    // either way.
    const float side = area > 0.0f ? 1.0f : -1.0f;
    for (int i = 0; i < 4; ++i) {
        const Vector2 a = c[i];
        const Vector2 b = c[(i + 1) % 4];
        const Vector2 edge = b - a;
        const float length = edge.magnitude();
        // The cross product is the distance from the edge times its length, so the slack is scaled
        // by the length instead of dividing, which also copes with an edge of length 0.
        if (side * Cross(edge, point - a) < -1e-3f * length) {
            return false;
        }
    }
    return true;
}

std::optional<Vector2> RectTransform::ScreenPointToLocalPoint(Vector2 point) const {
    const Mapping m = layout().toScreen;
    const float det = m.m00 * m.m11 - m.m01 * m.m10;
    // A rectangle squashed flat, by a zero scale or seen edge on, has no single local point for a
    // screen point.
    if (std::fabs(det) < 1e-12f) {
        return std::nullopt;
    }
    const Vector2 d = point - m.offset;
    // Inverse of the 2 by 2 mapping. With scale 2 and offset (100, 50), the point (140, 70) gives
    // d = (40, 20), det = 4 and the result (20, 10), measured from the pivot as in rect().
    return Vector2{(m.m11 * d.x - m.m01 * d.y) / det, (-m.m10 * d.x + m.m00 * d.y) / det};
}
