// The two windows of the Help menu's About items. Each returns when the user
// has closed its window.
#pragma once

namespace About {

// "About the Tide Data": the loaded table's period, how it was made, its
// accuracy against observed water levels, and the sources with their links.
void ShowTideData();

// "About Korvale Tidal Currents": name, version, description and licence.
void ShowProgram();

} // namespace About
