#pragma once

// What the Windows build's tests cannot do:
// - change the regional settings: there the separators are the user's
//   regional settings, which a running test cannot change, and the process
//   keeps the ones it started with (Spanish for the window tests);
// - read the design's pictures, which the program's are compared with: they
//   are JPEG and ICO files, and the Windows build's Qt reads PNG only.
#ifdef _WIN32
constexpr bool TestsCanChangeTheLocale = false;
constexpr bool TestsCanReadTheDesignPictures = false;
#else
constexpr bool TestsCanChangeTheLocale = true;
constexpr bool TestsCanReadTheDesignPictures = true;
#endif
constexpr const char* LocaleIsFixedHere = "the regional settings cannot be changed from a test here";
constexpr const char* DesignPicturesUnreadableHere = "this Qt reads neither JPEG nor ICO, the design pictures' formats";
