// SPDX-License-Identifier: GPL-3.0-or-later
// zirvo-captures: plays one scripted run of the game in each language in a
// fresh data folder and writes what a player sees and what the game writes,
// so that a change meant to keep every behaviour can be checked against the
// same run before it:
//   <out>/<langue>/NN-<Fenetre>.png  every window shown, in the order shown
//   <out>/<langue>/records/          the configuration, high scores, saved
//                                    game and dictionary the run wrote
// Usage: zirvo-captures OUT   (offscreen; the randomness is seeded)
// Compare two runs with `compare -metric AE` per picture and `cmp` per record.
#include "app/Grille95.h"
#include "app/SortieSonsJeu.h"
#include "dictionary/ui/AjoutMot.h"
#include "dictionary/ui/Lecture.h"
#include "options/ui/CacheBureau.h"
#include "options/ui/Version.h"
#include "platform/BoitesMessagesSimulees.h"
#include "storage/ui/Saisie.h"
#include "storage/ui/Sauve.h"

#include "PartieEnCours.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include <cstdio>

namespace {

class HasardGraine : public SourceAleatoire
{
public:
    double Tire() override { return m_generateur.generateDouble(); }

private:
    QRandomGenerator m_generateur{2001};
};

class Capture
{
public:
    // The game plays in a folder of a fixed name: the paths it writes into
    // its configuration are the same from one run to the next.
    Capture(const QString& sortie, int langage)
        : m_sortie(sortie), m_langage(langage), m_dossier(QStringLiteral("/tmp/zirvo-captures-jeu-%1").arg(langage))
    {
    }

    bool Joue();

private:
    void Photo(QWidget& w, const QString& nom)
    {
        const QString chemin = QStringLiteral("%1/%2-%3.png").arg(m_sortie).arg(++m_numero, 2, 10, QLatin1Char('0')).arg(nom);
        if (!w.grab().toImage().save(chemin, "PNG"))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
    }
    int Repond(QDialog& d);
    void Tape(Qt::Key touche, const QString& texte)
    {
        QWidget* cible = m_fenetre->focusWidget() ? m_fenetre->focusWidget() : m_fenetre;
        QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
        QApplication::sendEvent(cible, &appui);
        QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, texte);
        QApplication::sendEvent(cible, &relache);
    }
    void TapeMot(const QString& mot)
    {
        for (const QChar c : mot)
            Tape(static_cast<Qt::Key>(Qt::Key_A + (c.toUpper().unicode() - 'A')), QString(c.toLower()));
    }
    void Entree() { Tape(Qt::Key_Return, QStringLiteral("\r")); }
    void Garde(const QString& nom)
    {
        QDir().mkpath(m_sortie + QStringLiteral("/records"));
        const QString cible = m_sortie + QStringLiteral("/records/") + nom;
        QFile::remove(cible);
        if (!QFile::copy(m_dossier.filePath(nom), cible))
            std::fprintf(stderr, "no record %s\n", qPrintable(nom));
    }

    QString m_sortie;
    int m_langage;
    int m_numero = 0;
    QDir m_dossier;
    Grille95* m_fenetre = nullptr;
    BoitesMessagesSimulees m_boites;
};

int Capture::Repond(QDialog& d)
{
    d.show();
    Photo(d, QString::fromLatin1(d.metaObject()->className()));
    if (auto* version = qobject_cast<Version*>(&d)) {
        QTest::mouseClick(version->Choix(m_langage), Qt::LeftButton);
        return version->result();
    }
    if (qobject_cast<Lecture*>(&d))
        return d.exec();  // it closes itself once loaded
    if (auto* question = qobject_cast<AjoutMot*>(&d)) {
        QTest::mouseClick(question->BoutonOui(), Qt::LeftButton);
        return d.result();
    }
    if (auto* nom = qobject_cast<Saisie*>(&d)) {
        for (const Qt::Key k : {Qt::Key_Z, Qt::Key_I, Qt::Key_R})
            QTest::keyClick(nom, k, Qt::NoModifier);
        Photo(d, QStringLiteral("Saisie-nom"));
        QTest::keyClick(nom, Qt::Key_Return);
        return d.result();
    }
    if (auto* sauve = qobject_cast<Sauve*>(&d)) {
        QPushButton* b = sauve->BoutonOui() && sauve->BoutonOui()->isVisible() ? sauve->BoutonOui() : sauve->BoutonOk();
        QTest::mouseClick(b, Qt::LeftButton);
        return d.result();
    }
    if (d.objectName() == QLatin1String("Sons")) {
        if (auto* ouvre = d.findChild<QPushButton*>(QStringLiteral("OpenFic")))
            QTest::mouseClick(ouvre, Qt::LeftButton);
    }
    return int(QDialog::Accepted);
}

bool Capture::Joue()
{
    QDir(m_dossier.path()).removeRecursively();
    if (!QDir().mkpath(m_dossier.path()))
        return false;
    QDir().mkpath(m_sortie);
    const QDir donnees(QStringLiteral(ZIRVO_SOURCE_DIR "/data"));
    for (const QString& nom : donnees.entryList(
             {QStringLiteral("zirvo2K.da?"), QStringLiteral("zirvo2K.dk?"), QStringLiteral("zirvo2K.SC?")}, QDir::Files))
        QFile::copy(donnees.filePath(nom), m_dossier.filePath(nom));

    DependancesGrille95 d;
    d.repertoire = m_dossier.path();
    d.hasard = std::make_shared<HasardGraine>();
    d.sons = std::make_shared<SortieSonsMuette>();
    d.sequencesImmediates = true;
    d.locale = QLocale(m_langage == 0 ? QLocale::French : QLocale::English);
    d.montreModal = [this](QDialog& f) { return Repond(f); };
    d.finProgramme = [](int) {};
    Grille95 w(d);
    m_fenetre = &w;
    if (!w.Demarre())
        return false;
    w.show();
    Photo(w, QStringLiteral("Grille95-accueil"));
    // No desktop mask: a full-screen window of its own would hide nothing here.
    w.reglages().MaskBur = 0;

    for (int commande = 1; commande <= 5; ++commande) {
        w.CommandeBouton(commande);
        Photo(w, QStringLiteral("Grille95-apres-commande%1").arg(commande));
    }
    for (int k = 0; k < 4; ++k) {
        w.BasculeReglage(k);
        Photo(w, QStringLiteral("Grille95-bascule%1").arg(k));
        w.BasculeReglage(k);
    }

    // A word: an unknown proposal added to the dictionary, then the word found.
    w.reglages().MotExistant = 1;
    w.reglages().MotValidAuto = 1;
    w.CommandeBouton(0);
    Photo(w, QStringLiteral("Grille95-nouveau-mot"));
    TapeMot(QStringLiteral("ZZZ"));
    Photo(w, QStringLiteral("Grille95-saisie"));
    TapeMot(QStringLiteral("ZZZZZZZZ").left(w.reglages().Nombre - 3));
    Entree();
    Photo(w, QStringLiteral("Grille95-premier-essai"));
    TapeMot(w.jeu().partie().Mot1.trimmed());
    Entree();
    Photo(w, QStringLiteral("Grille95-mot-trouve"));

    // Stopped between words (Yes to the stop question) and saved; resumed by
    // the next new game.
    m_boites.reponses = {true};
    w.CommandeBouton(0);
    Photo(w, QStringLiteral("Grille95-arretee"));
    Garde(QStringLiteral("zirvo2K.SA%1").arg(w.reglages().Nombre));
    w.CommandeBouton(0);
    Photo(w, QStringLiteral("Grille95-reprise"));

    // The last word lost ends the game with a score for the table.
    w.reglages().MotExistant = 0;
    PartieEnCours::De(w.jeu()).NbErreurs = 2;
    PartieEnCours::De(w.jeu()).Score = 4321;
    for (int essai = 0; essai < 6 && w.jeu().partie().Etat == EtatJeu::MotEnCours; ++essai) {
        const QString cache = w.jeu().partie().Mot1.left(w.reglages().Nombre);
        TapeMot((cache.startsWith(QLatin1Char('Z')) ? QStringLiteral("YYYYYYYY") : QStringLiteral("ZZZZZZZZ"))
                    .left(w.reglages().Nombre));
        Entree();
        if (essai == 2)
            Photo(w, QStringLiteral("Grille95-trois-essais"));
    }
    Photo(w, QStringLiteral("Grille95-partie-finie"));

    const QString n = QString::number(w.reglages().Nombre);
    Garde(QStringLiteral("zirvo2K.INI"));
    Garde(QStringLiteral("zirvo2K.SC") + n);
    Garde((m_langage == 0 ? QStringLiteral("zirvo2K.da") : QStringLiteral("zirvo2K.dk")) + n);
    for (QWidget* haut : QApplication::topLevelWidgets())
        if (auto* masque = qobject_cast<CacheBureau*>(haut))
            Photo(*masque, QStringLiteral("CacheBureau"));
    w.close();
    m_fenetre = nullptr;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zirvo-captures OUT\n");
        return 2;
    }
    const QString sortie = QString::fromLocal8Bit(argv[1]);
    for (int langage = 0; langage <= 1; ++langage) {
        Capture capture(sortie + (langage == 0 ? QStringLiteral("/fr") : QStringLiteral("/en")), langage);
        if (!capture.Joue()) {
            std::fprintf(stderr, "the run in language %d did not start\n", langage);
            return 1;
        }
    }
    return 0;
}
