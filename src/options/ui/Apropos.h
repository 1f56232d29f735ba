// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about window: the title picture, the version, the credit of the game's
// authors and two links, to the game's web site and to its contact address,
// over a background tiled with the logo picture. Its one button closes it.
// A link is a link only when it leads somewhere; otherwise it is plain text.
#include "platform/DialogueJeu.h"

#include <QDialog>
#include <QPixmap>
#include <QString>

#include <functional>

class QLabel;

// The about window's site link opens the game's installed documentation,
// share/doc/zirvo2001/README.md under the prefix of the running program;
// empty when there is none (a game run from its build tree). The game has
// no contact address: the e-mail line says so in plain text, no link.
QString DocumentationZirvo();
// The e-mail line: "Email : " and the word saying there is no address.
QString LigneEmailZirvo(int langue);
// The credit line, in the language (0 French, other values English).
QString CreditAuteurs(int langue);

class Apropos : public DialogueJeu
{
    Q_OBJECT

public:
    // `langage` as the settings hold it; `documentation`, what the site link
    // opens (empty: the line is plain text).
    explicit Apropos(int langage, QWidget* parent = nullptr, const QString& documentation = DocumentationZirvo());

    // Which link is underlined: 0 none, 1 the e-mail, 2 the web site.
    int LienSouligne() const;
    // Whether the site line is a link (there is documentation to open).
    bool SiteEstUnLien() const { return !m_documentation.isEmpty(); }

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Souligne(QLabel* lien);
    QLabel* Centre(QLabel* etiquette, int yTwips);

    QLabel* m_email;
    QLabel* m_urlWeb;
    QString m_documentation;
    QPixmap m_tuile;  // the logo tile, tiled over the window at each paint
};

// Shows the about window over `parent` through `montre` (the game window's
// modal show; empty: QDialog::exec).
void MontreApropos(QWidget* parent, int langage, const MontreFenetre& montre = {});
