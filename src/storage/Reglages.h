#pragma once
// The settings record of the game, as the configuration file holds it.
// Every field is kept as text, exactly as read or as the windows set it;
// callers convert to numbers where they use them.
#include <QString>
#include <QStringList>

struct Reglages
{
    QString OptionVal;      // letters shown at the start of a word, 0..2
    QString Aleatoire;      // how many of them at random places, 0..2
    QString IntervalTemps;  // thinking time of one attempt, seconds 5..60
    QString MotExistant;    // 1: proposals must be dictionary words
    QString MaxiJoueur;     // game background colour, 0x00BBGGRR in decimal
    QString Poidscore;      // score weight, two decimals, user's locale
    QString Nombre;         // word length 5..8
    QString Langage;        // 0 French, 1 English, 5 not chosen yet
    QString Visiclavier;    // 1: visual keyboard shown
    QString Typeclavier;    // 0 azerty, 1 qwerty
    QString Fondclavier;    // desktop mask colour
    QString MaskBur;        // 1: desktop mask shown
    QString CurAnim;        // 1: attract animation between games
    QString MotValidAuto;   // 0: validate when the row is full, else wait for Enter
    QString TypColJeu;      // game background: 0 colour, 1 texture
    QString TypColBur;      // desktop mask: 1 texture, else colour
    QString TypColTxt;      // panels: 1 skin picture, 0 plain
    QString Futur1;         // game texture path
    QString Futur2;         // desktop texture path
    QString Futur3;         // obligatory first letters, 0..2
    QString Futur4;         // skin picture path
    QString Futur6;         // unused, kept as read

    int SonsActifs = 0;     // 1: event sounds are played
    QStringList FichiersSons = QStringList(13, QString()); // wave file of each sound event

    // Numeric value of a text field; 0 when it is not a number.
    static int Entier(const QString& texte) { bool ok = false; int v = texte.trimmed().toInt(&ok); return ok ? v : 0; }
    int nombre() const { return Entier(Nombre); }
    int langage() const { return Entier(Langage); }
};
