// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scans of a JPEG picture. A progressive JPEG is decoded scan after scan,
// each one going over the whole picture again: a file of a few hundred
// kilobytes that repeats a scan tens of thousands of times holds the decoder
// for minutes. Pictures of the game have one scan (baseline) or about ten
// (progressive); a picture of more scans than the bound is refused before
// any decoding.
#include <QByteArray>

constexpr int k_scansJpegMaxi = 100;

// The number of scans (start-of-scan segments) of the JPEG stream `octets`,
// up to its end-of-image marker; -1 when it does not begin as a JPEG.
// Counted by walking the segments and skipping each scan's coded data, so the
// time is linear in the size; a stream cut short counts what it holds.
int CompteScansJpeg(const QByteArray& octets);
