// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/NomsAccessibles.h"

#include <QAccessible>
#include <QListWidget>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace {
// Notifications kept after they are shown: a reader asks for their name a
// moment later, and a busy one several seconds later.
constexpr int k_notificationsGardees = 8;

// A list tells a reader which row is current as the row changes while it has
// the focus, not as the focus comes to it: the row is made current again
// once the focus is there, so that the reader says the row with the list.
class RangAuFocus : public QObject
{
public:
    explicit RangAuFocus(QListWidget* liste) : QObject(liste), m_liste(liste) { liste->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::FocusIn)
            QTimer::singleShot(0, m_liste, [liste = m_liste] {
                const int rang = liste->currentRow();
                if (rang < 0 || !liste->hasFocus())
                    return;
                liste->setCurrentIndex(QModelIndex());
                liste->setCurrentRow(rang);
            });
        return false;
    }

private:
    QListWidget* m_liste;
};
}

QString SelonLangue(int langue, const char* francais, const char* anglais)
{
    return QString::fromUtf8(langue == 0 ? francais : anglais);
}

void NommeControle(QWidget* controle, const QString& nom, const QString& description)
{
    if (!controle)
        return;
    controle->setAccessibleName(nom);
    // An empty description leaves the one already set in place.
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

void AnnonceAuLecteur(QWidget* fenetre, const QString& texte)
{
    if (!fenetre || texte.trimmed().isEmpty())
        return;
    // A notification of its own, named before it is shown: a reader speaks a
    // notification as it appears, with the name it has then. Out of sight,
    // above the window.
    auto* notification = new QWidget(fenetre);
    notification->setObjectName(QStringLiteral("AnnonceLecteur"));
    DonneRoleAccessible(notification, int(QAccessible::Notification));
    notification->setAttribute(Qt::WA_TransparentForMouseEvents);
    notification->setFocusPolicy(Qt::NoFocus);
    notification->setGeometry(0, -20000, 10, 10);
    notification->setAccessibleName(texte.trimmed());
    notification->show();
    const QList<QWidget*> anciennes =
        fenetre->findChildren<QWidget*>(QStringLiteral("AnnonceLecteur"), Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i + k_notificationsGardees < anciennes.size(); ++i)
        if (anciennes.at(i) != notification)
            anciennes.at(i)->deleteLater();
}

QListWidget* ListeLue(QWidget* fenetre, const QString& nom)
{
    auto* liste = new QListWidget(fenetre);
    liste->setObjectName(QStringLiteral("ListeLue"));
    // Where the focus traps live: never in sight, never under the mouse.
    liste->setGeometry(0, -10000, 200, 200);
    liste->setFocusPolicy(Qt::TabFocus);
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    liste->setAccessibleName(nom);
    new RangAuFocus(liste);
    return liste;
}

void DefinitLignesLues(QListWidget* liste, const QStringList& lignes)
{
    if (!liste)
        return;
    const int courante = std::max(0, liste->currentRow());
    liste->clear();
    liste->addItems(lignes);
    if (!lignes.isEmpty())
        liste->setCurrentRow(std::min(courante, int(lignes.size()) - 1));
}
