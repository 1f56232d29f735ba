// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look shared by the game's dialogs: the etched band behind their button
// row, the etched frames that group their controls, and their grey face.
#include <QFont>
#include <QString>
#include <QWidget>

#include <initializer_list>

class QPainter;

// The etched band: at each height (twips), a dark grey line (0x404040) across
// the whole width with a white line 15 twips below it.
void DessineBandeGravee(QPainter& peintre, int largeur, std::initializer_list<int> hauteursTwips);

// An etched horizontal line from x1 to x2 (twips) at height y (twips).
void DessineLigneGravee(QPainter& peintre, int x1Twips, int x2Twips, int yTwips);

// The grey face of the dialogs (0xC0C0C0) with the game's bold font.
void PrepareDialogue(QWidget* dialogue);

// The font, made smaller by steps when needed (down to 6.5 points), so that
// the text fits the width in pixels: captions written for a narrower font
// keep their place.
QFont PoliceAjustee(const QFont& police, const QString& texte, int largeur);

// A frame with an etched border and its caption on the top edge. Controls are
// placed inside it in twips from its top-left corner, caption included.
class Cadre : public QWidget
{
    Q_OBJECT

public:
    explicit Cadre(QWidget* parent = nullptr, const QString& titre = QString());
    void DefinitTitre(const QString& titre);
    QString Titre() const { return m_titre; }

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    QString m_titre;
};
