#pragma once
// The system's handle on an open file or folder: a file descriptor on POSIX, a HANDLE on Windows.
// The one type a header of the file layer chooses by platform; what each platform does with it is
// in files of its own (*Posix.cpp, *Windows.cpp), chosen in CMake.

#ifdef _WIN32
using TGriff = void*;
inline constexpr TGriff KeinGriff = nullptr;
#else
using TGriff = int;
inline constexpr TGriff KeinGriff = -1;
#endif
