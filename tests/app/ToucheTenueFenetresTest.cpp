// SPDX-License-Identifier: GPL-3.0-or-later
// A key held down types once in every window that reads keys, whatever Qt's
// auto-repeat flag says: the X server repeats a held key as a release and a
// press with the same time stamp, and Qt flags some of those pairs and not
// others.
#include "DictionnaireMemoire.h"
#include "app/Grille95.h"
#include "storage/Configuration.h"
#include "dictionary/FichierDictionnaire.h"
#include "dictionary/ui/GestionMots.h"
#include "platform/BoitesMessagesSimulees.h"
#include "platform/Panneau3D.h"
#include "storage/ui/Saisie.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// One window under test: where its keys go and what it has typed so far.
struct Fenetre
{
    std::shared_ptr<QWidget> fenetre;
    std::function<QString()> tape;
};

constexpr quint32 ScanE = 26;  // the X key code of E on a PC keyboard

void Envoie(QWidget* fenetre, QEvent::Type type, quint64 instant, bool signale)
{
    QWidget* cible = fenetre->focusWidget() ? fenetre->focusWidget() : fenetre;
    QKeyEvent e(type, Qt::Key_E, Qt::NoModifier, ScanE, 'e', 0, QStringLiteral("e"), signale);
    e.setTimestamp(instant);
    QApplication::sendEvent(cible, &e);
}

// E held down 1.5 s with the server's repeat every 33 ms from 500 ms on, Qt
// flagging only every third pair; then released. `debut`: the first press.
void TientE(QWidget* fenetre, quint64 debut)
{
    Envoie(fenetre, QEvent::KeyPress, debut, false);
    int i = 0;
    for (quint64 t = debut + 500; t < debut + 1500; t += 33, ++i) {
        const bool signale = i % 3 == 0;
        Envoie(fenetre, QEvent::KeyRelease, t, signale);
        Envoie(fenetre, QEvent::KeyPress, t + (i % 2), signale);  // sometimes a millisecond later
    }
    Envoie(fenetre, QEvent::KeyRelease, debut + 1500, false);
}

struct CasFenetre
{
    const char* nom;
    std::function<Fenetre(QTemporaryDir&)> ouvre;
    QString uneFois;   // what the window shows after E held once
    QString deuxFois;  // after E held a second time
};

} // namespace

TEST(ToucheTenueFenetres, AHeldKeyTypesOnceInEveryWindow)
{
    BoitesMessagesSimulees boites;
    const CasFenetre cas[] = {
        {"name entry",
         [](QTemporaryDir&) {
             auto f = std::make_shared<Saisie>(0);
             f->show();
             Fenetre fe{f, [f] {
                            QString s;
                            for (int i = 0; i < 6; ++i)
                                s += f->Relief(i)->Texte();
                            return s;
                        }};
             return fe;
         },
         "E", "EE"},
        {"dictionary editor",
         [](QTemporaryDir& dossier) {
             static Dictionnaire dico;
             dico = DictionnaireDe(5, {"ABIME", "ECRAN", "ZEBRE"});
             const QString chemin = dossier.filePath("zirvo2K.da5");
             EcritDictionnaire(chemin, dico);
             auto f = std::make_shared<GestionMots>(dico, chemin, 0);
             f->show();
             Fenetre fe{f, [f] {
                            QString s;
                            for (int i = 0; i < 5; ++i)
                                s += f->Relief(i)->Texte();
                            return s;
                        }};
             return fe;
         },
         "E", "EE"},
    };
    CasFenetre jeu{"main window",
         [](QTemporaryDir& dossier) {
             // The shipped dictionaries and high scores, a chosen language,
             // no mask, no letter shown in advance, proposals wait for Enter.
             const QDir donnees(QStringLiteral(ZIRVO_SOURCE_DIR "/data"));
             for (const QString& nom : donnees.entryList({QStringLiteral("zirvo2K.da?"), QStringLiteral("zirvo2K.SC?")}))
                 QFile::copy(donnees.filePath(nom), dossier.filePath(nom));
             Reglages r = ReglagesParDefaut(dossier.path());
             r.Langage = 0;
             r.MaskBur = 0;
             r.OptionVal = 0;
             r.Futur3 = 0;
             r.MotValidAuto = 1;
             EcritConfiguration(dossier.path(), r, GuillemetsConfiguration::Commun);
             DependancesGrille95 d;
             d.repertoire = dossier.path();
             d.sequencesImmediates = true;
             d.finProgramme = [](int) {};
             auto f = std::make_shared<Grille95>(d);
             f->Demarre();
             f->show();
             f->CommandeBouton(0);
             Fenetre fe{f, [f] {
                            QString s;
                            for (int i = 0; i < 6; ++i)
                                s += f->findChild<Panneau3D*>(QStringLiteral("Saisie1(%1)").arg(i))->Texte();
                            return s;
                        }};
             return fe;
         },
         "E", "EE"};
    std::vector<CasFenetre> tous(std::begin(cas), std::end(cas));
    tous.push_back(jeu);
    for (const CasFenetre& c : tous) {
        QTemporaryDir dossier;
        Fenetre f = c.ouvre(dossier);
        TientE(f.fenetre.get(), 10000);
        EXPECT_EQ(f.tape(), c.uneFois) << c.nom;
        TientE(f.fenetre.get(), 20000);
        EXPECT_EQ(f.tape(), c.deuxFois) << c.nom;
    }
}
