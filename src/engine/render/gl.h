// Private to the renderer: the GL ES 3 headers and the question every GL call asks first.
#pragma once

#include <GLES3/gl3.h>

namespace popcomb::detail {

// Whether a GL context is current on this thread. Without one nothing in the renderer touches GL.
bool HasGlContext();

}  // namespace popcomb::detail
