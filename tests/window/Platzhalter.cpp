/*
 * Holds one test that succeeds without touching any program code.
 */
#include <gtest/gtest.h>
TEST(Platzhalter, Laeuft) { SUCCEED(); }
