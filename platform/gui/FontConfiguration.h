#pragma once

// Reads the system's font configuration ahead of Qt, on any thread, where
// the platform has one to read (fontconfig on Linux); Qt then finds it
// loaded.
void LoadFontConfiguration();
