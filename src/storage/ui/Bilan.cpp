// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ui/Bilan.h"

#include "platform/BoitesMessages.h"
#include "platform/Mnemoniques.h"
#include "platform/NomsAccessibles.h"
#include "platform/Panneau3D.h"
#include "platform/PoliceJeu.h"
#include "platform/Twips.h"
#include "resources/Textes.h"
#include "storage/ui/DiagrammeEssais.h"

#include <QButtonGroup>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

// Builds the statistics window in twips and fills it from the Statistiques it was given by
// reference. The constructor lays out the controls, then Legende writes the captions, then Montre
// picks the length and language and calls AfficheFigures, which reads that entry for the labels,
// the list for screen readers and the chart. The option buttons lead back to Montre, and Efface
// resets the entry shown and redraws. m_langage is the language of the texts and stays fixed,
// while m_langue is that of the figures and follows the player's choice.
constexpr int k_hauteurLigne = 270;
constexpr int k_hautFigures = 600;

// The panel starts without text; Legende gives each title its caption once all the controls exist.
Panneau3D* Titre(QWidget* parent, const char* nom, int x, int y, int largeur, int hauteur)
{
    auto* t = new Panneau3D(parent);
    t->setObjectName(QString::fromLatin1(nom));
    PlaceTwips(t, x, y, largeur, hauteur);
    t->DefinitBiseau(Panneau3D::TypeBiseau::Releve);
    t->DefinitLargeurBiseau(2);
    t->DefinitPolice(PoliceJeu(9.75, true));
    return t;
}

// Seconds are dropped, not rounded, and minutes are padded to two digits: 3725 s gives 62 minutes,
// so 1 hour and 02 minutes. Hours are not cut at 24.
QString Duree(qint64 secondes, int langue, const QLocale& locale)
{
    const qint64 minutes = secondes / 60;
    return TexteLangue(IdTexte::DureeHeuresMinutes, langue)
        .arg(locale.toString(minutes / 60))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

Bilan::Bilan(Statistiques& statistiques, int nombre, int langage, const QLocale& locale,
             std::function<bool()> enregistre, QWidget* parent)
    : DialogueJeu(parent, Largeur, Hauteur)
    , m_stats(statistiques)
    , m_langage(LangueTextes(langage))
    , m_nombre(std::clamp(nombre, 5, 8))
    , m_langue(m_langage)
    , m_locale(locale)
    , m_enregistre(std::move(enregistre))
{
    setObjectName(QStringLiteral("Bilan"));
    setFont(PoliceJeu(8.25, true));

    // Which figures: the length and the language.
    m_titreLongueur = Titre(this, "TitreLongueur", 120, 120, 1095, 375);
    auto* groupeLongueurs = new QButtonGroup(this);
    for (int n = 5; n <= 8; ++n) {
        auto* o = new QRadioButton(QString::number(n), this);
        o->setObjectName(QStringLiteral("Longueur(%1)").arg(n));
        o->setFont(PoliceJeu(9.75, true));
        // The buttons start at 1320, 1890, 2460 and 3030; the last ends at 3570, short of the
        // language title at 3705.
        PlaceTwips(o, 1320 + 570 * (n - 5), 165, 540, 285);
        // The button's id is the length itself, so idToggled hands it to Montre unconverted.
        groupeLongueurs->addButton(o, n);
        m_longueurs[size_t(n - 5)] = o;
    }
    m_titreLangue = Titre(this, "TitreLangue", 3705, 120, 1095, 375);
    auto* groupeLangues = new QButtonGroup(this);
    const char* langues[2] = {"Français", "English"};
    for (int l = 0; l <= 1; ++l) {
        auto* o = new QRadioButton(QString::fromUtf8(langues[l]), this);
        o->setObjectName(QStringLiteral("Langue(%1)").arg(l));
        o->setFont(PoliceJeu(9.75, true));
        PlaceTwips(o, 4905 + 1440 * l, 165, 1380, 285);
        groupeLangues->addButton(o, l);
        m_langues[size_t(l)] = o;
    }
    // By the mouse, or by the arrow keys, which move the choice along.
    connect(groupeLongueurs, &QButtonGroup::idToggled, this, [this](int n, bool choisi) {
        // idToggled fires for the button switched off as well as the one switched on, and `choisi`
        // keeps the second. The comparison with m_nombre stops Montre from being entered again
        // when it checks the button itself.
        if (choisi && n != m_nombre)
            Montre(n, m_langue);
    });
    connect(groupeLangues, &QButtonGroup::idToggled, this, [this](int l, bool choisi) {
        if (choisi && l != m_langue)
            Montre(m_nombre, l);
    });

    // The figures, one line each.
    m_figures = new Panneau3D(this);
    m_figures->setObjectName(QStringLiteral("Figures"));
    // Eleven rows of 270 plus 120 make 3090 twips: the rows start 60 below the top edge and the
    // last one ends 60 above the bottom.
    PlaceTwips(m_figures, 120, k_hautFigures, 3480, k_figures * k_hauteurLigne + 120);
    m_figures->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
    m_figures->DefinitLargeurBiseau(2);
    for (int i = 0; i < k_figures; ++i) {
        auto* titre = new QLabel(m_figures);
        titre->setObjectName(QStringLiteral("TitreFigure(%1)").arg(i));
        titre->setFont(PoliceJeu(9.75, true));
        titre->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        PlaceTwips(titre, 120, 60 + i * k_hauteurLigne, 2100, k_hauteurLigne);
        auto* valeur = new QLabel(m_figures);
        valeur->setObjectName(QStringLiteral("Figure(%1)").arg(i));
        valeur->setFont(PoliceJeu(9.75, true));
        valeur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PlaceTwips(valeur, 2220, 60 + i * k_hauteurLigne, 1140, k_hauteurLigne);
        // The value is read with its caption.
        titre->setBuddy(valeur);
        m_titres[size_t(i)] = titre;
        m_valeurs[size_t(i)] = valeur;
    }

    // The chart of the attempts.
    m_titreDiagramme = Titre(this, "TitreDiagramme", 3705, 600, 3990, 375);
    m_cadreDiagramme = new Panneau3D(this);
    m_cadreDiagramme->setObjectName(QStringLiteral("CadreDiagramme"));
    // The frame starts 450 lower than the figures (1050 against 600), so it is 450 shorter and
    // both end at 3690.
    PlaceTwips(m_cadreDiagramme, 3705, 1050, 3990, k_figures * k_hauteurLigne + 120 - 450);
    m_cadreDiagramme->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
    m_cadreDiagramme->DefinitLargeurBiseau(2);
    m_diagramme = new DiagrammeEssais(m_cadreDiagramme);
    // The chart leaves 45 twips free on each side of its frame, hence 90 less in both directions.
    PlaceTwips(m_diagramme, 45, 45, 3990 - 90, k_figures * k_hauteurLigne + 120 - 450 - 90);

    // This comes to 600 + 2970 + 120 + 240 = 3930, so the buttons end at 4305, within the window's
    // 4500.
    const int hautBoutons = k_hautFigures + k_figures * k_hauteurLigne + 120 + 240;
    m_effacer = new QPushButton(this);
    m_effacer->setObjectName(QStringLiteral("Effacer"));
    m_effacer->setFont(PoliceJeu(9.75, false));
    PlaceTwips(m_effacer, 120, hautBoutons, 2535, 375);
    // Without auto-default, pressing Enter while this button has the focus does not click it.
    m_effacer->setAutoDefault(false);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setFont(PoliceJeu(9.75, false));
    PlaceTwips(m_ok, 4800, hautBoutons, 2895, 375);
    connect(m_effacer, &QPushButton::clicked, this, &Bilan::Efface);
    connect(m_ok, &QPushButton::clicked, this, [this] { Termine(QDialog::Accepted); });
    DefinitBoutonFocus(m_ok);

    // The figures as a screen reader reads them: one row a figure.
    m_figuresLues = ListeLue(this, SelonLangue(m_langage, "Bilan", "Summary"));

    // Tab goes from the options to the figures, the chart, then to the buttons.
    setTabOrder(m_longueurs[3], m_langues[0]);
    setTabOrder(m_langues[1], m_figuresLues);
    setTabOrder(m_figuresLues, m_diagramme);
    setTabOrder(m_diagramme, m_effacer);
    setTabOrder(m_effacer, m_ok);
    // Each row of options is one stop, on its choice; the arrows move in it.
    UnSeulArretTab({m_longueurs.begin(), m_longueurs.end()});
    UnSeulArretTab({m_langues.begin(), m_langues.end()});

    // Legende must come before Montre, because AfficheFigures copies the captions from m_titres
    // into the accessible names and the list read aloud.
    Legende();
    Montre(m_nombre, m_langue);
    PlaceSurFenetre(0, 500);
    PoseMnemoniques(this);
}

// Called once, from the constructor, since m_langage does not change afterwards.
void Bilan::Legende()
{
    const int l = m_langage;
    m_titreLongueur->DefinitTexte(TexteLangue(IdTexte::Longueur, l));
    m_titreLangue->DefinitTexte(TexteLangue(IdTexte::Langue, l));
    m_titreDiagramme->DefinitTexte(TexteLangue(IdTexte::EssaiMotsTrouves, l));
    m_effacer->setText(TexteLangue(IdTexte::EffacerStatistiques, l));
    // The order must match `valeurs` in AfficheFigures: caption and value are paired by index
    // alone. A new figure needs an entry at the same place in both arrays and a larger k_figures.
    const IdTexte textes[k_figures] = {IdTexte::PartiesJouees, IdTexte::PartiesFinies, IdTexte::MotsJoues,
                                       IdTexte::MotsTrouves,   IdTexte::MotsPerdus,    IdTexte::PartTrouvee,
                                       IdTexte::SerieEnCours,  IdTexte::MeilleureSerie, IdTexte::MeilleurScore,
                                       IdTexte::ScoreMoyen,    IdTexte::TempsDeJeu};
    for (int i = 0; i < k_figures; ++i)
        m_titres[size_t(i)]->setText(TexteLangue(textes[i], l));
    // The button shows only a digit, so its accessible name puts the caption for the length in
    // front of it.
    for (int n = 5; n <= 8; ++n)
        NommeControle(m_longueurs[size_t(n - 5)], TexteLangue(IdTexte::Longueur, l) + QStringLiteral(" %1").arg(n));
    for (int i = 0; i < 2; ++i)
        NommeControle(m_langues[size_t(i)],
                      TexteLangue(IdTexte::Langue, l) + QStringLiteral(" ") + m_langues[size_t(i)]->text());
}

// Both members are set before either button is checked. The toggle handlers then find the new
// values already in place and do nothing; with the members set later, checking a button would call
// Montre again with one old value.
void Bilan::Montre(int nombre, int langue)
{
    m_nombre = std::clamp(nombre, 5, 8);
    m_langue = LangueTextes(langue);
    m_longueurs[size_t(m_nombre - 5)]->setChecked(true);
    m_langues[size_t(m_langue)]->setChecked(true);
    // The title depends on the length (offset 0 to 3 from TitreStatistiques) but stays in the
    // language of the texts, even when the figures are those of the other language.
    setWindowTitle(TexteLangue(TexteDeRang(IdTexte::TitreStatistiques, m_nombre - 5), m_langage));
    AfficheFigures();
}

void Bilan::AfficheFigures()
{
    const StatistiquesJeu& s = m_stats.De(m_nombre, m_langue);
    // French puts a no-break space before the percent sign, so the two cannot be split across
    // lines.
    const QString pourcent = m_langage == 0 ? QStringLiteral("\u00A0%") : QStringLiteral("%");
    const QString valeurs[k_figures] = {
        m_locale.toString(s.PartiesJouees),
        m_locale.toString(s.PartiesFinies),
        m_locale.toString(s.MotsJoues()),
        m_locale.toString(s.MotsTrouves()),
        m_locale.toString(s.MotsPerdus),
        m_locale.toString(s.PourcentTrouves()) + pourcent,
        m_locale.toString(s.SerieCourante),
        m_locale.toString(s.MeilleureSerie),
        m_locale.toString(s.MeilleurScore),
        m_locale.toString(s.ScoreMoyen()),
        Duree(s.SecondesJeu, m_langage, m_locale),
    };
    QStringList lues;
    for (int i = 0; i < k_figures; ++i) {
        m_valeurs[size_t(i)]->setText(valeurs[i]);
        // This name also becomes the row of the list, so both are read in the same words.
        NommeControle(m_valeurs[size_t(i)], m_titres[size_t(i)]->text() + QStringLiteral(" : ") + valeurs[i]);
        lues << m_valeurs[size_t(i)]->accessibleName();
    }
    DefinitLignesLues(m_figuresLues, lues);
    // The chart expects the attempts 1 to 6 in slots 0 to 5 and the lost words in slot 6.
    std::array<qint64, 7> barres{};
    for (int e = 0; e < 6; ++e)
        barres[size_t(e)] = s.TrouvesAuEssai[size_t(e)];
    barres[6] = s.MotsPerdus;
    m_diagramme->DefinitValeurs(barres, s.DernierEssaiTrouve, m_langage, m_locale);
    // With nothing recorded there is nothing to erase, so the button is greyed; it comes back when
    // Montre reaches an entry with figures.
    m_effacer->setEnabled(!s.Vide());
}

QString Bilan::TitreFigure(int i) const
{
    // An index outside 0..10 gives an empty text instead of reaching past the array.
    return i >= 0 && i < k_figures ? m_titres[size_t(i)]->text() : QString();
}

QString Bilan::ValeurFigure(int i) const
{
    return i >= 0 && i < k_figures ? m_valeurs[size_t(i)]->text() : QString();
}

// Only the entry for the length and language shown is reset; the others stay. No is the default
// answer. The callback may be empty, and its result is not used: the entry in memory stays reset
// and is redrawn even when the write fails.
void Bilan::Efface()
{
    if (QuestionOuiNon(this, TitreApplication(), TexteLangue(IdTexte::QuestionEffacerStatistiques, m_langage),
                       BoutonParDefaut::Non,
                       TexteLangue(IdTexte::Oui, m_langage), TexteLangue(IdTexte::Non, m_langage))) {
        m_stats.De(m_nombre, m_langue) = StatistiquesJeu();
        if (m_enregistre)
            m_enregistre();
        AfficheFigures();
    }
    RendFocus();
}

void MontreBilan(QWidget* parent, Statistiques& statistiques, int nombre, int langage, const QLocale& locale,
                 std::function<bool()> enregistre, const MontreFenetre& montre)
{
    // The window lives on the stack, so its reference to `statistiques` lasts no longer than this
    // call.
    Bilan bilan(statistiques, nombre, langage, locale, std::move(enregistre), parent);
    MontreFenetreModale(bilan, montre);
}
