#pragma once
// The about window: the title picture, the version, the credit of the game's
// authors and two links, to the game's web site and to its contact address,
// over a background tiled with the logo picture. Its one button closes it.
#include "platform/DialogueJeu.h"

#include <QDialog>
#include <QPixmap>
#include <QString>

#include <functional>

class QLabel;

// The addresses the about window shows and opens.
QString AdresseSiteZirvo();    // "www.zirvo.example"
QString AdresseEmailZirvo();   // "info@zirvo.example"
// What a click on the links opens: "http://" + the site, "mailto:" + the address.
QString LienSiteZirvo();
QString LienEmailZirvo();
// The credit line, in the language (0 French, other values English).
QString CreditAuteurs(int langue);

class Apropos : public DialogueJeu
{
    Q_OBJECT

public:
    // `langage` as the settings hold it.
    explicit Apropos(int langage, QWidget* parent = nullptr);

    // Which link is underlined: 0 none, 1 the e-mail, 2 the web site.
    int LienSouligne() const;

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Souligne(QLabel* lien);
    QLabel* Centre(QLabel* etiquette, int yTwips);

    QLabel* m_email;
    QLabel* m_urlWeb;
    QPixmap m_tuile;  // the logo tile, tiled over the window at each paint
};

// Shows the about window over `parent` through `montre` (the game window's
// modal show; empty: QDialog::exec).
void MontreApropos(QWidget* parent, int langage, const std::function<int(QDialog&)>& montre = {});
