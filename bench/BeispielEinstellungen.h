#pragma once
// A representative settings.ini of a planner in use, shared by the start-up and window benchmarks.

// Every kind of list set in both columns, the slider in share mode.
// clang-format off
inline constexpr const char* BeispielEinstellungen =
    "[Information]\r\nVersion=9\r\n\r\n"
    "[Vorher]\r\nParkplatz=4\r\nNahverkehr=3\r\nNord-West-Kurve=4\r\nNord-Trib\xFCne=5\r\nNord-Ost-Kurve=4\r\n"
    "Ost-Trib\xFCne=5\r\nS\xFC" "d-Ost-Kurve=2\r\nS\xFC" "d-Trib\xFCne=3\r\nS\xFC" "d-West-Kurve=2\r\n"
    "West-Trib\xFCne=5\r\n"
    "Rasen=2\r\nBernabeu=0\r\nGastronomie=2\r\nEintritt=18\r\nZuschauer=21000\r\nDeko1=3\r\nDeko2=1\r\n"
    "Deko3=0\r\nDeko4=0\r\n\r\n"
    "[Nachher]\r\nParkplatz=7\r\nNahverkehr=5\r\nNord-West-Kurve=7\r\nNord-Trib\xFCne=8\r\nNord-Ost-Kurve=7\r\n"
    "Ost-Trib\xFCne=8\r\nS\xFC" "d-Ost-Kurve=6\r\nS\xFC" "d-Trib\xFCne=7\r\nS\xFC" "d-West-Kurve=6\r\n"
    "West-Trib\xFCne=8\r\n"
    "Rasen=3\r\nBernabeu=1\r\nGastronomie=5\r\nEintritt=22\r\nZuschauer=40000\r\nDeko1=12\r\nDeko2=9\r\n"
    "Deko3=7\r\nDeko4=14\r\n\r\n"
    "[Einstellungen]\r\nStars=1\r\nZuschauerzahl=9\r\nOben=40\r\nLinks=60\r\n\r\n";
// clang-format on
