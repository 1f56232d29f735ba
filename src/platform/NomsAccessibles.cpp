// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/NomsAccessibles.h"

#include <QWidget>

QString SelonLangue(int langue, const char* francais, const char* anglais)
{
    return QString::fromUtf8(langue == 0 ? francais : anglais);
}

void NommeControle(QWidget* controle, const QString& nom, const QString& description)
{
    if (!controle)
        return;
    controle->setAccessibleName(nom);
    if (!description.isEmpty())
        controle->setAccessibleDescription(description);
}

void DonneRoleAccessible(QWidget* controle, int role)
{
    if (controle)
        controle->setProperty(k_roleAccessible, role);
}

void NommePiegeFocus(QWidget* piege, const QString& titreFenetre, int langue)
{
    NommeControle(piege, titreFenetre,
                  SelonLangue(langue, "Tab mène aux commandes de la fenêtre", "Tab leads to the window's controls"));
}
