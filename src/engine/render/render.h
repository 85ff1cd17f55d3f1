// The frame's drawing, and reading back what was drawn.
#pragma once

#include <optional>
#include <string>

#include "engine/assets/png.h"

namespace popcomb::Render {

// Each camera by depth draws the world it sees, then the interface's trees draw over everything. Does nothing
// without a GL context.
void DrawFrame();

// The window as last drawn (before it is presented), rows from the top; nothing without a GL context.
std::optional<RgbaImage> ReadPixels();
// Writes ReadPixels as a PNG. Returns whether it was written; a failure is logged.
bool SaveScreenshot(const std::string& path);

// Waits until everything asked of the GPU so far is drawn, so that a measured frame includes its drawing. Does
// nothing without a GL context.
void Finish();

// How many batches the last frame drew.
int DrawCalls();

}  // namespace popcomb::Render
