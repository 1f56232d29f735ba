// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/ui/Sons.h"

#include "options/EvenementSon.h"
#include "options/ui/BandeGravee.h"
#include "options/ui/Dialogue.h"
#include "options/ui/LiaisonsReglages.h"
#include "platform/Mnemoniques.h"
#include "platform/NomsAccessibles.h"
#include "platform/BoitesMessages.h"
#include "platform/Panneau3D.h"
#include "platform/PoliceJeu.h"
#include "platform/Twips.h"
#include "resources/Textes.h"
#include "storage/Configuration.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace {

// Event labels are blue, the current one red; file texts black, the current
// one red.
const QColor& Bleu()
{
    static const QColor c = CouleurWindows(0xFF0000);
    return c;
}
const QColor& Rouge()
{
    static const QColor c = CouleurWindows(255);
    return c;
}
const QColor& JauneClair()
{
    static const QColor c = CouleurWindows(0xC0FFFF);
    return c;
}

void CouleurTexteFichier(QLineEdit* boite, const QColor& couleur)
{
    QPalette palette = boite->palette();
    for (QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(groupe, QPalette::Text, couleur);
    boite->setPalette(palette);
}

// A button laid over the left part of a caption panel: as wide as the
// caption's leading spaces, so that the caption's text stays clear of it
// whatever the font.
void PlaceSurEspaces(QWidget* bouton, Panneau3D* panneau, int espaces)
{
    const int largeurEspaces = QFontMetrics(panneau->Police()).horizontalAdvance(QString(espaces, QLatin1Char(' ')));
    const int marge = 3;
    const int largeur = std::max(18, largeurEspaces - marge);
    const int hauteur = panneau->height() - 2 * marge - 2;
    bouton->setGeometry(marge + 1, (panneau->height() - hauteur) / 2, largeur, hauteur);
}

// The text cut in its middle ("…") to fit the visible width of the box.
QString TexteTenantDans(const QLineEdit* boite, const QString& texte)
{
    const QMargins marges = boite->textMargins();
    // The frame and the box's own margin of 2 pixels on each side.
    const int cadre = boite->hasFrame() ? boite->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, boite) : 0;
    const int place = boite->width() - 2 * cadre - 2 * 2 - marges.left() - marges.right() - 1;
    const QFontMetrics mesure = boite->fontMetrics();
    if (mesure.horizontalAdvance(texte) <= place)
        return texte;
    // The file's name whole when it fits, the folder cut in its middle.
    const int barre = texte.lastIndexOf(QLatin1Char('/'));
    const QString nom = texte.mid(barre + 1);
    const int placeDossier = place - mesure.horizontalAdvance(nom);
    if (barre >= 0 && placeDossier >= mesure.horizontalAdvance(QStringLiteral("/\u2026/")))
        return mesure.elidedText(texte.left(barre + 1), Qt::ElideMiddle, placeDossier) + nom;
    return mesure.elidedText(texte, Qt::ElideMiddle, std::max(0, place));
}

// The caption of a panel starts a clear gap after the control laid over its
// leading spaces, as a label stands off its check box or button.
void EcarteLegende(Panneau3D* panneau, const QWidget* controle, int espaces)
{
    constexpr int ecart = 6;
    const int debutTexte = panneau->Interieur().left() + 1
        + QFontMetrics(panneau->Police()).horizontalAdvance(QString(espaces, QLatin1Char(' ')));
    panneau->DefinitRetraitTexte(std::max(0, controle->geometry().right() + 1 + ecart - debutTexte));
}

const QString k_espacesActivation = QStringLiteral("      ");   // six
const QString k_espacesEcoute = QStringLiteral("       ");      // seven
const QString k_espacesSelection = QStringLiteral("         "); // nine

} // namespace

Sons::Sons(const LiensSons& liens, QWidget* parent)
    : DialogueJeu(parent, 7095, 6690, k_cadreTitre | Qt::MSWindowsFixedSizeDialogHint)
    , m_liens(liens)
    , m_reglages(*liens.reglages)
    , m_objet(ObjetDonneOuPropre(liens.objet, *liens.reglages, m_objetPropre))
{
    setObjectName(QStringLiteral("Sons"));
    setWindowModality(Qt::WindowModal);
    PrepareDialogue(this);
    while (m_reglages.FichiersSons.size() < k_nombreEvenementsSons)
        m_reglages.FichiersSons.append(QString());
    Construit();
    Ouvre();
}

int Sons::Langue() const
{
    return m_reglages.langue();
}

void Sons::Construit()
{
    m_fond[0] = new Cadre(this);
    m_fond[0]->setObjectName(QStringLiteral("Fond(0)"));
    PlaceTwips(m_fond[0], 120, 120, 3255, 5295);
    m_fond[1] = new Cadre(this);
    m_fond[1]->setObjectName(QStringLiteral("Fond(1)"));
    PlaceTwips(m_fond[1], 3480, 120, 3495, 5295);

    m_groupe = new QButtonGroup(this);
    m_groupe->setExclusive(true);
    for (int i = 0; i < k_nombreEvenementsSons; ++i) {
        const int haut = 360 + 360 * i;

        auto* option = new QRadioButton(m_fond[0]);
        option->setObjectName(QStringLiteral("NumEvent(%1)").arg(i));
        PlaceTwips(option, 240, haut, 300, 372);
        m_groupe->addButton(option, i);
        m_numEvent[i] = option;

        auto* libelle = new Panneau3D(m_fond[0]);
        libelle->setObjectName(QStringLiteral("EventPlay(%1)").arg(i));
        libelle->DefinitAlignement(Qt::AlignLeft | Qt::AlignVCenter);
        libelle->DefinitBiseau(Panneau3D::TypeBiseau::Releve);
        libelle->DefinitCouleurTexte(Bleu());
        PlaceTwips(libelle, 600, haut, 2508, 372);
        connect(libelle, &Panneau3D::Clic, this, [this, i] { SelectionneEvenement(i); });
        connect(libelle, &Panneau3D::DoubleClic, this, [this, i](Qt::MouseButton bouton, QPoint) {
            if (bouton != Qt::LeftButton)
                return;
            SelectionneEvenement(i);
            Ecoute();
        });
        m_eventPlay[i] = libelle;

        auto* fichier = new QLineEdit(m_fond[1]);
        fichier->setObjectName(QStringLiteral("EventFic(%1)").arg(i));
        fichier->setReadOnly(true);
        // Never the focus: the box shows no caret and no key reaches it.
        fichier->setFocusPolicy(Qt::NoFocus);
        fichier->setContextMenuPolicy(Qt::NoContextMenu);
        QPalette palette = fichier->palette();
        for (QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(groupe, QPalette::Base, JauneClair());
        fichier->setPalette(palette);
        CouleurTexteFichier(fichier, Qt::black);
        PlaceTwips(fichier, 120, haut, 3255, 360);
        fichier->installEventFilter(this);
        m_eventFic[i] = fichier;
    }
    connect(m_groupe, &QButtonGroup::idClicked, this, &Sons::SelectionneEvenement);

    const int largeurs[3] = {2052, 2292, 2292};
    const int gauches[3] = {120, 2280, 4680};
    for (int k = 0; k < 3; ++k) {
        auto* panneau = new Panneau3D(this);
        panneau->setObjectName(QStringLiteral("Libellé(%1)").arg(k));
        panneau->DefinitAlignement(Qt::AlignLeft | Qt::AlignVCenter);
        panneau->DefinitBiseau(Panneau3D::TypeBiseau::Releve);
        PlaceTwips(panneau, gauches[k], 5520, largeurs[k], 612);
        m_libelle[k] = panneau;
    }

    m_activationWav = new QCheckBox(m_libelle[0]);
    m_activationWav->setObjectName(QStringLiteral("ActivationWav"));

    m_playFic = new QPushButton(m_libelle[1]);
    m_playFic->setObjectName(QStringLiteral("PlayFic"));
    m_playFic->setAutoDefault(false);
    const QIcon lecture = style()->standardIcon(QStyle::SP_MediaPlay);
    if (lecture.isNull()) {
        m_playFic->setFont(PoliceJeu(18));
        m_playFic->setText(SymboleWingdings('>'));
    } else {
        m_playFic->setIcon(lecture);
    }
    connect(m_playFic, &QPushButton::clicked, this, &Sons::Ecoute);

    m_openFic = new QPushButton(m_libelle[2]);
    m_openFic->setObjectName(QStringLiteral("OpenFic"));
    m_openFic->setAutoDefault(false);
    const QIcon dossier = style()->standardIcon(QStyle::SP_DirOpenIcon);
    if (dossier.isNull()) {
        m_openFic->setFont(PoliceJeu(14.25));
        m_openFic->setText(SymboleWingdings('1'));
    } else {
        m_openFic->setIcon(dossier);
    }
    connect(m_openFic, &QPushButton::clicked, this, &Sons::OuvreDialogue);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setAutoDefault(false);
    PlaceTwips(m_ok, 2760, 6240, 1335, 375);
    connect(m_ok, &QPushButton::clicked, this, &Sons::Valide);

    // Holds the focus outside the visible area, so that no control shows a
    // focus mark and Enter presses nothing.
    m_bid = new QPushButton(this);
    m_bid->setObjectName(QStringLiteral("Bid"));
    PlaceTwips(m_bid, 0, -10000, 300, 300);
    m_bid->setDefault(true);

    // The switch is the sounds' setting; its caption and the game window's
    // quick toggle follow it.
    LieCase(m_activationWav, m_objet, QStringLiteral("SonsActifs"));
    connect(&m_objet, &SourceReglages::Change, this, [this](const QString& champ) {
        if (champ != QLatin1String("SonsActifs"))
            return;
        AfficheActivation();
        emit ActivationSonsChangee();
    });
}

void Sons::Ouvre()
{
    const int langue = Langue();
    setWindowTitle(TexteLangue(IdTexte::TitreSons, langue));
    m_fond[0]->DefinitTitre(TexteLangue(IdTexte::Evenement, langue));
    m_fond[1]->DefinitTitre(TexteLangue(IdTexte::FichierSon, langue));
    for (int i = 0; i < k_nombreEvenementsSons; ++i) {
        m_eventPlay[i]->DefinitTexte(LibelleEvenementSon(i, langue));
        AfficheFichier(i);
    }
    m_libelle[1]->DefinitTexte(k_espacesEcoute + TexteLangue(IdTexte::EcouteSon, langue));
    m_libelle[2]->DefinitTexte(k_espacesSelection + TexteLangue(IdTexte::SelectionFichier, langue));

    // For a screen reader: each row read as its event, the buttons as their
    // captions beside them, the focus trap as the window.
    for (int i = 0; i < k_nombreEvenementsSons; ++i) {
        const QString evenement = LibelleEvenementSon(i, langue).trimmed();
        NommeControle(m_numEvent[i], evenement);
        NommeControle(m_eventFic[i], evenement, TexteLangue(IdTexte::FichierSon, langue));
        // The event's panel says what its option button says.
        m_eventPlay[i]->setProperty(k_cacheAccessible, true);
    }
    // The switch's panel shows the switch's state; read as the switch, so
    // that the reader does not say both.
    NommeControle(m_libelle[0], TexteLangue(IdTexte::SonsActives, langue));
    NommeControle(m_playFic, TexteLangue(IdTexte::EcouteSon, langue));
    NommeControle(m_openFic, TexteLangue(IdTexte::SelectionFichier, langue));
    NommePiegeFocus(m_bid, windowTitle(), langue);

    AfficheActivation();

    PlaceSurEspaces(m_playFic, m_libelle[1], k_espacesEcoute.size());
    PlaceSurEspaces(m_openFic, m_libelle[2], k_espacesSelection.size());
    const QSize boite = m_activationWav->sizeHint();
    m_activationWav->setGeometry(4, (m_libelle[0]->height() - boite.height()) / 2, boite.width(), boite.height());
    EcarteLegende(m_libelle[0], m_activationWav, k_espacesActivation.size());
    EcarteLegende(m_libelle[1], m_playFic, k_espacesEcoute.size());
    EcarteLegende(m_libelle[2], m_openFic, k_espacesSelection.size());

    m_courant = -1;
    SelectionneEvenement(0);
    m_bid->setFocus(Qt::OtherFocusReason);
    // Alt and a letter of each caption presses its button.
    PoseMnemoniques(this);
}

void Sons::AfficheFichier(int evenement)
{
    if (!EvenementSonValide(evenement))
        return;
    QLineEdit* boite = m_eventFic[evenement];
    const QString chemin = m_reglages.FichiersSons.value(evenement);
    // Paths of one folder share a long beginning: the middle gives way so
    // that the file's own name stays in view; the whole path is the tip.
    boite->setText(TexteTenantDans(boite, TexteFichierSon(chemin, Langue())));
    boite->setCursorPosition(0);
    boite->setToolTip(chemin);
    // The option button of the event is read with its file.
    m_numEvent[evenement]->setAccessibleDescription(boite->text());
}

void Sons::AfficheActivation()
{
    const int langue = Langue();
    const IdTexte activation = m_activationWav->isChecked() ? IdTexte::SonsActives : IdTexte::SonsDesactives;
    m_libelle[0]->DefinitTexte(k_espacesActivation + TexteLangue(activation, langue));
    NommeControle(m_activationWav, TexteLangue(IdTexte::SonsActives, langue));
}

void Sons::SelectionneEvenement(int evenement)
{
    if (!EvenementSonValide(evenement))
        return;
    if (EvenementSonValide(m_courant)) {
        m_eventPlay[m_courant]->DefinitCouleurTexte(Bleu());
        CouleurTexteFichier(m_eventFic[m_courant], Qt::black);
    }
    m_courant = evenement;
    m_eventPlay[evenement]->DefinitCouleurTexte(Rouge());
    CouleurTexteFichier(m_eventFic[evenement], Rouge());
    m_numEvent[evenement]->setChecked(true);
}

void Sons::Ecoute()
{
    emit EcouteDemandee(m_reglages.FichiersSons.value(m_courant));
}

void Sons::OuvreDialogue()
{
    // The chooser writes the event's file into the settings itself; the
    // settings object tells the change once it has closed.
    const Reglages avant = m_reglages;
    Dialogue dialogue(m_reglages, m_courant, this);
    connect(&dialogue, &Dialogue::EcouteDemandee, this, &Sons::EcouteDemandee);
    connect(&dialogue, &Dialogue::FichierModifie, this, &Sons::AfficheFichier);
    // Centred on the game window, like this one.
    if (m_liens.fenetreJeu)
        dialogue.PlaceSur(m_liens.fenetreJeu);
    MontreFenetreModale(dialogue, m_liens.montreModal);
    AfficheFichier(m_courant);
    m_objet.SignaleChangements(avant);
}

void Sons::Valide()
{
    if (m_valide)
        return;
    // The changes are already in the settings: OK only writes them down.
    m_configurationEcrite = EcritConfiguration(m_liens.repertoire, m_reglages, GuillemetsConfiguration::Commun);
    if (!m_configurationEcrite)
        MessageErreur(this, MessageEchecFichier(IdTexte::EchecEcriture, Langue()));
    m_valide = true;
    accept();
}

bool Sons::eventFilter(QObject* objet, QEvent* evenement)
{
    const auto trouve = std::find(m_eventFic.begin(), m_eventFic.end(), objet);
    if (trouve == m_eventFic.end())
        return DialogueJeu::eventFilter(objet, evenement);
    const int i = int(trouve - m_eventFic.begin());
    switch (evenement->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton) {
            SelectionneEvenement(i);
            m_bid->setFocus(Qt::MouseFocusReason);
        }
        return true;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton) {
            SelectionneEvenement(i);
            OuvreDialogue();
        }
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return true;
    default:
        return DialogueJeu::eventFilter(objet, evenement);
    }
}

void Sons::closeEvent(QCloseEvent* evenement)
{
    // No close box; a close asked by the system keeps the changes, as OK.
    if (!m_valide)
        Valide();
    evenement->accept();
}

void Sons::showEvent(QShowEvent* evenement)
{
    DialogueJeu::showEvent(evenement);
    // The boxes' font is final once the window is shown.
    for (int i = 0; i < k_nombreEvenementsSons; ++i)
        AfficheFichier(i);
    if (!evenement->spontaneous() && m_liens.fenetreJeu)
        PlaceSur(m_liens.fenetreJeu);
}

void Sons::paintEvent(QPaintEvent* evenement)
{
    DialogueJeu::paintEvent(evenement);
    QPainter peintre(this);
    DessineBandeGravee(peintre, width(), {6360, 6420, 6480});
}
