#pragma once
// A broken property stops the fuzzer with a message and a crash file.

#include <cstdio>

inline void Pruefe(const bool bedingung, const char* was) {
  if (bedingung) return;
  std::fprintf(stderr, "verletzt: %s\n", was);
  __builtin_trap();
}
