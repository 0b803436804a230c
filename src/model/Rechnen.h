#pragma once
// The arithmetic of the recalculation that is not part of one configuration's statistics.

#include <cstdint>

// Planned spectators at slider position p (1..11): (p * 0.05 + 0.45) * maximum, every step in
// 80-bit extended precision with ties to even, then rounded to an integer with ties to even.
// Gives the same results on every platform, whatever long double is there.
std::int32_t SchiebereglerAnteil(int position, std::int32_t maximum);

// guests * revenue per guest, formed exactly, rounded to nearest with ties to even.
std::int32_t GastronomieEinnahmen(std::int32_t gaeste, float proGast);

// Number of home games until the conversion is paid: the smallest n with n * gewinn >= kosten.
// Requires kosten > 0 and gewinn > 0.
std::int32_t Kostendeckung(std::int32_t kosten, std::int32_t gewinn);

// The lowest ticket price 1..50 at which the planned stadium earns more, 51 when none does.
// surplus(q) = zuschauer * q + gastroGeplant - ticketAktuell - gastroAktuell - ausgabenAenderung.
int MindestEintritt(std::int32_t zuschauerGeplant, std::int32_t gastroGeplant, std::int32_t ticketAktuell,
                    std::int32_t gastroAktuell, std::int32_t ausgabenAenderung);
