// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings window "regles": the rules of the game (word length, thinking
// time, letters given at the start of a word, dictionary check), the options
// (desktop mask, animations, visual keyboard and its layout, validation), the
// language and the colours and textures of the theme.
//
// Every control writes its setting at once: a change is in force while the
// window is open, and there is no Cancel. OK applies the colours to the game
// window, refreshes its weight display and keyboard, rewrites the
// configuration file, decides whether the desktop mask must be refreshed and
// closes the window. Enter and Escape do nothing.
#include "options/ChoixTexture.h"
#include "options/CompteursLettres.h"
#include "options/EtatMasque.h"
#include "storage/ObjetReglages.h"
#include "storage/ReglagesAjoutes.h"
#include "storage/Reglages.h"

#include "platform/DialogueJeu.h"

#include <QDialog>
#include <QList>
#include <QLocale>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class Cadre;
class Panneau3D;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class ThemeJeu;

// What the settings window reaches outside itself: the game window's settings,
// theme and mask state. Everything but `reglages` may be left empty. What OK
// asks the game window to refresh comes out as the window's signals.
struct LiensReglages
{
    Reglages* reglages = nullptr;   // the game's settings, changed live
    // The settings object over `reglages` that the controls are bound to
    // (the game window's, so that its other parts hear each change); null:
    // the window makes its own.
    ObjetReglages* objet = nullptr;
    // The settings of the game's second file (zirvo2K.OPT) and their object,
    // the same way; null: the window works on its own copy of the defaults.
    ObjetReglagesAjoutes* objetAjoutes = nullptr;
    QString repertoire;             // data directory: configuration and help files
    QLocale locale;                 // formatting of the score weight (the user's by default)
    ThemeJeu* theme = nullptr;      // picture holders of the three textures
    QWidget* fenetreJeu = nullptr;  // the window is centred on it
    // The desktop-mask settings as they were before the window opened (the
    // settings command remembers them with MemoriseMasque); null: the mask
    // is never refreshed.
    MemoireMasque* memoireMasque = nullptr;

    // A double-click on a texture swatch: the texture chooser (by default the
    // real one, ChoisitTexture). Returns the path picked, or nothing.
    std::function<std::optional<QString>(CibleTexture, QWidget* parent)> choisitTexture;
};

class Regles : public DialogueJeu
{
    Q_OBJECT

public:
    explicit Regles(const LiensReglages& liens, QWidget* parent = nullptr);

    // OK, as its button does.
    void Valide();

    // The colour tab selected: 0 game, 1 desktop, 2 titles.
    int OngletCouleur() const { return m_onglet; }
    // The colours of the game and desktop swatches (0x00BBGGRR), held until OK.
    quint32 CouleurJeu() const { return static_cast<quint32>(m_couleursRetenues.MaxiJoueur); }
    quint32 CouleurBureau() const { return static_cast<quint32>(m_couleursRetenues.Fondclavier); }
    // Whether the configuration file was written at the last OK.
    bool ConfigurationEcrite() const { return m_configurationEcrite; }

    // A click on palette colour i, on a tab, on a texture swatch, a
    // double-click on a texture swatch (tests drive the colour section
    // through these, as the mouse does).
    void ClicPalette(int index);
    void ClicOnglet(int onglet);
    void ClicCouleur(int rangee);
    void ClicTexture(int rangee);
    void DoubleClicTexture(int rangee);


signals:
    // OK: the game window's background colour becomes MaxiJoueur.
    void CouleurFondJeuChangee(const QColor& couleur);
    // OK: the dictionary check and the weight are in force; the game
    // window paints its quick toggle and weight panel again from the
    // settings (the weight's caption has one writer, the rules).
    void ReglagesJeuChanges();
    // OK: the letters of the visual keyboard laid out again for Typeclavier.
    void ClavierChange();
    // OK, when the desktop mask must be refreshed: the game window sets its
    // MasqueModifie and minimises itself (which hides the mask; the settings
    // command restores it once this window has closed).
    void RafraichissementMasqueDemande();
protected:
    void showEvent(QShowEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    // A key on a colour of the palette (`nuance`) or a surface's picture (`texture` < 3).
    bool ToucheNuanceOuTexture(int nuance, int texture, const QKeyEvent* touche);

public slots:

private:
    struct Valeur
    {
        Panneau3D* panneau = nullptr;
        QScrollBar* barre = nullptr;
    };

    void Construit();
    void Lie();
    void RegleCompteurs(const QString& champ);
    void EcritCompteurs();
    Valeur CreeValeur(QWidget* cadre, const char* nomPanneau, const char* nomBarre, int xPanneau, int yPanneau,
                      int xBarre, int yBarre, int mini, int maxi);
    Panneau3D* CreeSigne(QWidget* cadre, int index, const QString& texte, int x, int y);
    void ConstruitCouleurs(QWidget* cadre);
    void Ouvre();
    void Legendes();
    void AffichePoids();
    void AfficheOnglets();
    int Langue() const;

    LiensReglages m_liens;
    Reglages& m_reglages;
    std::unique_ptr<ObjetReglages> m_objetPropre;  // when the game window gives none
    ObjetReglages& m_objet;
    ReglagesAjoutes m_ajoutesPropres;                          // when the game window gives none
    std::unique_ptr<ObjetReglagesAjoutes> m_objetAjoutesPropre;
    ObjetReglagesAjoutes& m_objetAjoutes;
    ReglagesAjoutes m_ajoutesOuverture;                        // to write the file only when they changed
    // The colours are chosen in the window and become the settings at OK:
    // the swatches show a copy of the settings, written back then.
    Reglages m_couleursRetenues;
    ObjetReglages m_objetCouleurs;
    CompteursLettres m_compteurs;
    bool m_valide = false;
    bool m_configurationEcrite = false;
    int m_onglet = 0;

    std::array<Cadre*, 11> m_cadres{};
    QLabel* m_titreVisible = nullptr;
    QLabel* m_titreAleatoire = nullptr;
    Valeur m_nombre, m_temps, m_visibles, m_aleatoires, m_obligatoires;
    Panneau3D* m_affPoids = nullptr;
    QCheckBox* m_bouton2 = nullptr;
    QCheckBox* m_boutonBur = nullptr;
    QCheckBox* m_boutonAnim = nullptr;
    QCheckBox* m_bouton3 = nullptr;
    QCheckBox* m_indices = nullptr;  // "Indices sur le clavier", of the second file
    std::array<QRadioButton*, 2> m_clavier{};
    std::array<QRadioButton*, 2> m_motauto{};
    std::array<QRadioButton*, 2> m_langue{};
    std::array<QLabel*, 2> m_drapeaux{};
    QList<Panneau3D*> m_palette;
    std::array<Panneau3D*, 3> m_onglets{};
    std::array<Panneau3D*, 3> m_nuances{};   // NcolJeu(0), NcolBur(0), NcolTx
    std::array<Panneau3D*, 3> m_textures{};  // NcolJeu(1), NcolBur(1), NcolTxt(1)
    std::array<std::array<QRadioButton*, 2>, 3> m_options{};  // Optjeu, Optbur, OptTxt
    QPushButton* m_aide = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_bidon = nullptr;
    class QFocusFrame* m_cadreFocus = nullptr;  // drawn around the bar that has the focus
};
