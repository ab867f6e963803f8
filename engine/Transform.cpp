/*
 * Composes and inverts affine transforms, leaving the operands unchanged.
 */
#include "engine/Transform.h"

namespace eng {

Transform Transform::after(const Transform& m) const {
    Transform r;
    r.a = a * m.a + c * m.b;
    r.b = b * m.a + d * m.b;
    r.c = a * m.c + c * m.d;
    r.d = b * m.c + d * m.d;
    r.tx = a * m.tx + c * m.ty + tx;
    r.ty = b * m.tx + d * m.ty + ty;
    return r;
}

Transform Transform::inverse() const {
    const float det = a * d - b * c;
    if (det == 0) return {};
    Transform r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // Scale 2 with tx 10 gives det 4 and tx -5, so 20 maps back to 5.
    r.tx = (c * ty - d * tx) / det;
    r.ty = (b * tx - a * ty) / det;
    return r;
}

}  // namespace eng
