// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 48 colours offered by the settings window, Nc(0) to Nc(47): three rows
// of sixteen, as 0x00BBGGRR values.
#include <QtGlobal>

#include <array>

constexpr int k_couleursPalette = 48;
constexpr int k_couleursParRangee = 16;

const std::array<quint32, k_couleursPalette>& PaletteReglages();
