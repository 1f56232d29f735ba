// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: a help page, as the viewer measures it before Qt reads
// it. The reading must never read out of bounds (the sanitizers watch), end
// in time linear in the size, and give figures that hold together.
#include "options/ContenuAide.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Faute(const char* texte)
{
    std::fprintf(stderr, "AideFuzz: %s\n", texte);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char*>(donnees), qsizetype(taille));
    const ImbricationHtml i = MesureImbrication(octets);
    if (i.tables < 0 || i.blocs < i.tables || i.profondeur < i.blocs || i.images < 0)
        Faute("nesting figures that do not hold together");
    if (i.elements < i.profondeur || i.elements < i.images)
        Faute("fewer elements than open or pictures");
    if (i.paragraphe < 0 || i.paragraphe > octets.size())
        Faute("a paragraph longer than the page");
    if (i.coupe && ImbricationAcceptable(i))
        Faute("stopped early on a page within the bounds");
    return 0;
}
