/*
 * Asks EGL whether a context is current on the calling thread.
 */
#include "engine/render/gl.h"

#include <EGL/egl.h>

namespace popcomb::detail {

bool HasGlContext() { return eglGetCurrentContext() != EGL_NO_CONTEXT; }

}  // namespace popcomb::detail
