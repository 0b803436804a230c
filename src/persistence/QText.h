#pragma once
// The UTF-8 texts of the Qt-free libraries (text tables, language file, catalogue) as QString.

#include <QString>
#include <string_view>

inline QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
