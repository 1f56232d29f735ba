// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/ChoixTexture.h"

#include "storage/Configuration.h"

#include <QRegularExpression>

// Gives the file patterns for each theme surface, tests names against them and builds the chosen
// path. CorrespondMotifTexture relies on MotifsTexture, so the listed patterns and the accepted
// names cannot differ.
QStringList MotifsTexture(CibleTexture cible)
{
    if (cible == CibleTexture::Titres)
        return {QStringLiteral("skin*.gif"), QStringLiteral("skin*.bmp"), QStringLiteral("skin*.jpg")};
    return {QStringLiteral("texture*.gif"), QStringLiteral("texture*.bmp")};
}

QString ExtensionsTexture(CibleTexture cible)
{
    return cible == CibleTexture::Titres ? QStringLiteral("*.gif;*.jpg;*.bmp") : QStringLiteral("*.gif;*.bmp");
}

bool CorrespondMotifTexture(const QString& nomFichier, CibleTexture cible)
{
    for (const QString& motif : MotifsTexture(cible)) {
        // The converted pattern is anchored at both ends: "skin1.gif" matches "skin*.gif", while
        // "myskin1.gif" does not.
        const QRegularExpression expression(QRegularExpression::wildcardToRegularExpression(motif),
                                            QRegularExpression::CaseInsensitiveOption);
        if (expression.match(nomFichier).hasMatch())
            return true;
    }
    return false;
}

QString CheminTextureChoisie(const QString& repertoire, const QString& nomFichier)
{
    return DansRepertoire(repertoire, nomFichier);
}
