#include "app/AccessibiliteGrille95.h"

#include "app/Grille95.h"
#include "app/PanneauxAccessibles.h"
#include "game/Ecran.h"
#include "game/Partie.h"
#include "game/RaccourcisCommandes.h"
#include "platform/Panneau3D.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <functional>

using namespace PanneauxAccessibles;

namespace {

// The frame drawn around the control that has the keyboard focus: a black
// and a white dashed line, seen on any colour or picture of the game.
class CadreFocus : public QWidget
{
public:
    explicit CadreFocus(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("CadreFocus"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect r = rect().adjusted(1, 1, -2, -2);
        p.setPen(QPen(Qt::white, 2));
        p.drawRect(r);
        p.setPen(QPen(Qt::black, 2, Qt::DashLine));
        p.drawRect(r);
    }
};

} // namespace

void AccessibiliteGrille95::InstalleFabrique()
{
    static bool installee = false;
    if (!installee) {
        QAccessible::installFactory(&FabriqueAccessible);
        installee = true;
    }
}

bool AccessibiliteGrille95::GardeFocus(const QWidget* widget)
{
    return widget && widget->isVisible() && widget->property(k_garde).toBool();
}

AccessibiliteGrille95::AccessibiliteGrille95(Grille95& fenetre)
    : QObject(&fenetre)
    , m_fenetre(fenetre)
{
    InstalleFabrique();
}

QString AccessibiliteGrille95::DerniereAnnonce() const
{
    return m_annonces ? m_annonces->accessibleName() : QString();
}

void AccessibiliteGrille95::Nomme(QWidget* w, const QString& nom, const QString& description)
{
    if (!w)
        return;
    if (w->accessibleName() != nom)
        w->setAccessibleName(nom);
    if (w->accessibleDescription() != description)
        w->setAccessibleDescription(description);
}

void AccessibiliteGrille95::Construit()
{
    m_construit = true;
    Grille95& f = m_fenetre;
    auto trouve = [&f](const QString& nom) { return f.findChild<QWidget*>(nom); };
    auto role = [](QWidget* w, QAccessible::Role r, bool feuille = true) {
        if (!w)
            return;
        w->setProperty(k_role, int(r));
        w->setProperty(k_feuille, feuille);
    };

    if (QWidget* barre = trouve(QStringLiteral("FondBout")))
        role(barre, QAccessible::ToolBar, false);
    QWidget* precedent = f.GameTitr();
    if (QWidget* suivant = f.Suivant()) {
        QWidget::setTabOrder(precedent, suivant);
        precedent = suivant;
    }
    for (int i = 0; i < 7; ++i) {
        Panneau3D* b = f.Bouton(i);
        m_bouton[i] = b;
        role(b, QAccessible::PushButton);
        b->setFocusPolicy(Qt::TabFocus);
        b->setProperty(k_garde, true);
        b->installEventFilter(this);
        DefinitAction(b, [b] { emit b->Clic(); });
        QWidget::setTabOrder(precedent, b);
        precedent = b;
    }

    // The two quick toggles: the panels that hold their pictures.
    const std::array<QString, 2> bascules{QStringLiteral("TitreFond(7)"), QStringLiteral("TitreFond(9)")};
    for (int j = 0; j < 2; ++j) {
        QWidget* w = trouve(bascules[j]);
        m_bascule[j] = w;
        if (!w)
            continue;
        // The word-check panel also holds the weight, read on its own.
        role(w, QAccessible::CheckBox, j == 1);
        w->setFocusPolicy(Qt::TabFocus);
        w->setProperty(k_garde, true);
        w->installEventFilter(this);
        // The picture on top is the one that takes the click.
        DefinitAction(w, [this, j] {
            const int bas = j == 0 ? 0 : 2;
            auto* dessus = m_fenetre.findChild<Panneau3D*>(QStringLiteral("Reg(%1)").arg(bas + 1));
            auto* dessous = m_fenetre.findChild<Panneau3D*>(QStringLiteral("Reg(%1)").arg(bas));
            Panneau3D* cible = dessus && dessus->isVisible() ? dessus : dessous;
            if (cible)
                emit cible->Clic();
        });
        QWidget::setTabOrder(precedent, w);
        precedent = w;
    }

    role(f.GameTitr(), QAccessible::StaticText);
    role(f.Tektonik(), QAccessible::Table, false);
    f.Tektonik()->setProperty(k_essais, 5);
    for (int i = 0; i < 56; ++i) {
        QWidget* cellule = trouve(QStringLiteral("Relief(%1)").arg(i));
        role(cellule, QAccessible::Cell);
        if (cellule && i < 48)
            cellule->setProperty(k_case, i);
    }
    for (int k = 0; k < 25; ++k)
        role(trouve(QStringLiteral("Roue(%1)").arg(k)), QAccessible::Cell);
    for (const char* nom : {"Temps", "Score(1)", "VisuMots(1)", "VisuErreurs(1)", "VisuPoids", "Alerteur"})
        role(trouve(QString::fromLatin1(nom)), nom == QByteArray("Temps") ? QAccessible::ProgressBar : QAccessible::StaticText);
    for (int k = 1; k <= 30; ++k) {
        Panneau3D* touche = f.Key(k);
        if (!touche)
            continue;
        role(touche, QAccessible::Button);
        DefinitAction(touche, [touche] {
            emit touche->SourisEnfoncee(Qt::LeftButton, QPoint(1, 1));
            emit touche->SourisRelachee(Qt::LeftButton, QPoint(1, 1));
        });
    }

    // The ball grid as one region over its 25 cells; it neither paints nor takes a click.
    m_grilleBoules = new QWidget(&f);
    m_grilleBoules->setObjectName(QStringLiteral("GrilleBoules"));
    m_grilleBoules->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_grilleBoules->setFocusPolicy(Qt::NoFocus);
    if (QWidget* premiere = trouve(QStringLiteral("Roue(0)")))
        if (QWidget* derniere = trouve(QStringLiteral("Roue(24)")))
            m_grilleBoules->setGeometry(premiere->geometry().united(derniere->geometry()));
    role(m_grilleBoules, QAccessible::Table);
    m_grilleBoules->lower();
    m_grilleBoules->show();

    // The status object whose name changes carry the announcements; it lies
    // above the window, out of sight, as the focus holder.
    m_annonces = new QLabel(&f);
    m_annonces->setObjectName(QStringLiteral("Annonces"));
    m_annonces->setGeometry(0, -20000, 10, 10);
    m_annonces->setProperty(k_role, int(QAccessible::StatusBar));
    m_annonces->show();

    m_cadreFocus = new CadreFocus(&f);
    connect(qApp, &QApplication::focusChanged, this, [this] { PlaceCadreFocus(); });
}

void AccessibiliteGrille95::NommeFixes(const TextesAccessibles& t, EtatJeu etat)
{
    Grille95& f = m_fenetre;
    Nomme(f.findChild<QWidget*>(QStringLiteral("FondBout")), t.NomBarre());
    Nomme(f.Tektonik(), t.NomGrille());
    Nomme(m_annonces, m_annonces->accessibleName(), t.NomAnnonces());

    // Alt and the letter of each command, the same in every state of the game.
    for (QShortcut* ancien : f.findChildren<QShortcut*>(QStringLiteral("RaccourciCommande")))
        delete ancien;
    for (int i = 0; i < 7; ++i) {
        Panneau3D* b = m_bouton[i];
        const QChar c = LettreCommande(i, etat, f.reglages().langue());
        const QString lettre = c.isNull() ? QString() : QString(c);
        b->setProperty("zirvoRaccourci", lettre.isEmpty() ? QString() : QStringLiteral("Alt+") + lettre);
        if (lettre.isEmpty())
            continue;
        auto* raccourci = new QShortcut(QKeySequence(QStringLiteral("Alt+") + lettre), &f);
        raccourci->setObjectName(QStringLiteral("RaccourciCommande"));
        connect(raccourci, &QShortcut::activated, this, [this, b] { Active(b); });
    }
}

void AccessibiliteGrille95::Suit(const Ecran& e, const Partie& p)
{
    if (!m_construit)
        Construit();
    Grille95& f = m_fenetre;
    const int langue = f.reglages().langue();
    const TextesAccessibles t(langue == 1);
    const int n = std::clamp(f.FinLigne()[0] + 1, 5, 8);

    QString legendes;
    for (Panneau3D* b : m_bouton)
        legendes += b->Texte() + QLatin1Char('|');
    if (langue != m_langue || legendes != m_legendes) {
        NommeFixes(t, p.Etat);
        m_legendes = legendes;
    }

    // Command buttons: their caption, greyed or not as the player sees them.
    for (Panneau3D* b : m_bouton) {
        const bool inactif = b->CouleurTexte() == QColor(0x80, 0x80, 0x80);
        b->setProperty(k_inactif, inactif);
        Nomme(b, b->Texte(), inactif ? t.BoutonIndisponible() : QString());
    }
    const bool motExistant = f.reglages().MotExistant != 0;
    const bool sons = f.reglages().SonsActifs != 0;
    if (m_bascule[0]) {
        m_bascule[0]->setProperty(k_coche, motExistant);
        Nomme(m_bascule[0], t.ControleMot(motExistant));
    }
    if (m_bascule[1]) {
        m_bascule[1]->setProperty(k_coche, sons);
        Nomme(m_bascule[1], t.SonsActifs(sons));
    }

    // The attempt grid, row by row, and the input row.
    if (f.Tektonik()->property(k_essais).toInt() != n) {
        // Its columns follow the word's length: a screen reader reads the table again.
        f.Tektonik()->setProperty(k_essais, n);
        if (QAccessible::isActive()) {
            QAccessibleTableModelChangeEvent changement(f.Tektonik(), QAccessibleTableModelChangeEvent::ModelReset);
            QAccessible::updateAccessibility(&changement);
        }
    }
    QStringList lignes;
    for (int r = 0; r < k_rangees; ++r)
        lignes << t.Ligne(e, r, n);
    f.Tektonik()->setProperty(k_ligne, lignes);
    for (int i = 0; i < 48; ++i) {
        QWidget* cellule = f.findChild<QWidget*>(QStringLiteral("Relief(%1)").arg(i));
        if (!cellule)
            continue;
        cellule->setProperty(k_cache, i % 8 >= n);
        Nomme(cellule, t.Case(e.Grille[i]));
    }
    for (int c = 0; c < 8; ++c) {
        QWidget* cellule = f.findChild<QWidget*>(QStringLiteral("Relief(%1)").arg(48 + c));
        if (!cellule)
            continue;
        cellule->setProperty(k_cache, c >= n);
        Nomme(cellule, e.Saisie[c].lettre.isEmpty() ? t.Case(CaseGrille{}) : e.Saisie[c].lettre);
    }
    Nomme(f.GameTitr(), t.Saisie(e, n), t.NomSaisie());

    // Panels with their values.
    Nomme(f.findChild<QWidget*>(QStringLiteral("Temps")), t.Temps(e));
    Nomme(f.findChild<QWidget*>(QStringLiteral("Score(1)")), t.Score(p.Score));
    Nomme(f.findChild<QWidget*>(QStringLiteral("VisuMots(1)")), t.Mots(e.VisuMots));
    Nomme(f.findChild<QWidget*>(QStringLiteral("VisuErreurs(1)")), t.Erreurs(e.VisuErreurs));
    Nomme(f.findChild<QWidget*>(QStringLiteral("VisuPoids")), t.Poids(e.VisuPoids));
    Nomme(f.findChild<QWidget*>(QStringLiteral("Alerteur")), t.Resultat(e));
    Nomme(m_grilleBoules, t.GrilleBoules(e));
    for (int k = 0; k < 25; ++k) {
        QString etat;
        switch (e.Boules[k]) {
        case ImageBoule::Jaune: etat = langue ? QStringLiteral("yellow ball") : QStringLiteral("boule jaune"); break;
        case ImageBoule::Verte: etat = langue ? QStringLiteral("ball of a complete line") : QStringLiteral("boule d'une ligne complète"); break;
        default: etat = t.Case(CaseGrille{}); break;
        }
        Nomme(f.findChild<QWidget*>(QStringLiteral("Roue(%1)").arg(k)),
              (langue ? QStringLiteral("Row %1, column %2: %3") : QStringLiteral("Rangée %1, colonne %2 : %3"))
                  .arg(k / 5 + 1).arg(k % 5 + 1).arg(etat));
    }
    for (int k = 1; k <= 30; ++k)
        if (Panneau3D* touche = f.Key(k))
            Nomme(touche, t.Touche(k, e.LegendeTouche[k], e.IndiceTouche[size_t(k)]), t.NomClavier());

    // The window may paint several states in one turn of the event loop (the
    // game as it is, then the first step of the sequence that shows it in
    // turn): only the last one of the turn is what the player sees and hears.
    m_vueEnAttente = VueAccessible{e, p.Etat, n, p.EssaiCourant, p.Mot1};
    if (!m_comparaisonPrevue) {
        m_comparaisonPrevue = true;
        QTimer::singleShot(0, this, [this] {
            m_comparaisonPrevue = false;
            const int langue = m_fenetre.reglages().langue();
            if (m_vueConnue && langue == m_langueAnnonces)
                Annonce(TextesAccessibles(langue == 1).Annonces(m_vue, m_vueEnAttente));
            m_vue = m_vueEnAttente;
            m_vueConnue = true;
            m_langueAnnonces = langue;
        });
    }
    m_langue = langue;
    PlaceCadreFocus();
}

void AccessibiliteGrille95::Annonce(const QStringList& annonces)
{
    if (annonces.isEmpty() || !m_annonces)
        return;
    QStringList phrases;
    for (QString a : annonces) {
        if (!a.endsWith(QLatin1Char('!')) && !a.endsWith(QLatin1Char('.')))
            a += QLatin1Char('.');
        phrases << a;
    }
    const QString texte = phrases.join(QLatin1Char(' '));
    // The same words twice in a row are still a new announcement.
    if (m_annonces->accessibleName() == texte)
        m_annonces->setAccessibleName(QString());
    m_annonces->setAccessibleName(texte);
}

void AccessibiliteGrille95::Active(QWidget* controle)
{
    if (!controle || controle->property(k_inactif).toBool())
        return;
    Declenche(controle);
}

bool AccessibiliteGrille95::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::KeyPress) {
        auto* touche = static_cast<QKeyEvent*>(evenement);
        const int k = touche->key();
        if ((k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) && touche->modifiers() == Qt::NoModifier) {
            // During a game Enter validates and the stop button wants its own letter.
            if (m_fenetre.ToucheCommandeAuJeu(static_cast<QWidget*>(objet), touche))
                return true;
            if (!touche->isAutoRepeat())
                Active(static_cast<QWidget*>(objet));
            return true;
        }
    } else if (evenement->type() == QEvent::KeyRelease) {
        const int k = static_cast<QKeyEvent*>(evenement)->key();
        if (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter)
            return true;
    }
    return QObject::eventFilter(objet, evenement);
}

void AccessibiliteGrille95::PlaceCadreFocus()
{
    if (!m_cadreFocus)
        return;
    QWidget* focus = m_fenetre.focusWidget();
    const bool montre = m_fenetre.isActiveWindow() && GardeFocus(focus);
    if (!montre) {
        m_cadreFocus->hide();
        return;
    }
    const QRect r(focus->mapTo(&m_fenetre, QPoint(0, 0)), focus->size());
    m_cadreFocus->setGeometry(r.adjusted(-2, -2, 2, 2));
    m_cadreFocus->raise();
    m_cadreFocus->show();
}
