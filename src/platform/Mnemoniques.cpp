// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Mnemoniques.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QSet>
#include <QWidget>

void PoseMnemoniques(QWidget* fenetre)
{
    if (!fenetre)
        return;
    QSet<QChar> prises;
    // The window's push buttons (OK, Aide...) choose first, then the boxes
    // and options, each group in the order of the controls.
    QList<QAbstractButton*> boutons;
    const QList<QAbstractButton*> tous = fenetre->findChildren<QAbstractButton*>();
    for (QAbstractButton* bouton : tous)
        if (qobject_cast<QPushButton*>(bouton))
            boutons.append(bouton);
    for (QAbstractButton* bouton : tous)
        if (!qobject_cast<QPushButton*>(bouton))
            boutons.append(bouton);
    for (QAbstractButton* bouton : boutons) {
        QString texte = bouton->text();
        texte.remove(QLatin1Char('&'));
        if (texte.isEmpty() || !bouton->isVisibleTo(fenetre)) {
            bouton->setText(texte);
            continue;
        }
        // A letter that goes below the line is underlined through its tail:
        // a q then reads as a g ("gwerty"). Such letters come last.
        const QString jambages = QStringLiteral("gjpqy");
        bool pose = false;
        for (int passe = 0; passe < 2 && !pose; ++passe) {
            for (qsizetype i = 0; i < texte.size(); ++i) {
                const QChar c = texte.at(i).toLower();
                if (c >= QLatin1Char('a') && c <= QLatin1Char('z') && !prises.contains(c)
                    && (passe == 1 || !jambages.contains(c))) {
                    prises.insert(c);
                    texte.insert(i, QLatin1Char('&'));
                    pose = true;
                    break;
                }
            }
        }
        bouton->setText(texte);
    }
}
