#include "app/AccessibiliteGrille95.h"

#include "app/Grille95.h"
#include "game/Ecran.h"
#include "game/Partie.h"
#include "platform/Panneau3D.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

// Dynamic properties read by the accessible interface of a panel.
const char* const k_role = "zirvoRole";         // QAccessible::Role
const char* const k_inactif = "zirvoInactif";   // greyed command
const char* const k_coche = "zirvoCoche";       // toggle on or off
const char* const k_cache = "zirvoCache";       // out of the word's width: not shown
const char* const k_feuille = "zirvoFeuille";   // read as one: its pictures and labels are not children
const char* const k_garde = "zirvoGardeFocus";  // keeps the focus over the game's repaints
const char* const k_essais = "zirvoEssais";     // the attempt grid: its number of columns (the word's length)
const char* const k_case = "zirvoCase";         // a cell of the attempt grid: row * 8 + column
const char* const k_ligne = "zirvoLigne";       // the words of each row, for its description
constexpr int k_rangees = 6;                    // attempts of a word

// What the press action of a control does, by control.
QHash<const QObject*, std::function<void()>>& Actions()
{
    static QHash<const QObject*, std::function<void()>> actions;
    return actions;
}

void DefinitAction(QWidget* w, std::function<void()> action)
{
    if (!Actions().contains(w))
        QObject::connect(w, &QObject::destroyed, [w] { Actions().remove(w); });
    Actions().insert(w, std::move(action));
}

// A panel of the game as a screen reader sees it: its role, its state
// (greyed, pressed, checked, out of view) and its press action.
class PanneauAccessible : public QAccessibleWidget
{
public:
    PanneauAccessible(QWidget* w, QAccessible::Role role)
        : QAccessibleWidget(w, role)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        QString texte = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && texte.isEmpty())
            if (auto* panneau = qobject_cast<Panneau3D*>(widget()))
                texte = panneau->Texte().simplified();
        return texte;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const QWidget* w = widget();
        if (w->property(k_inactif).toBool())
            s.disabled = true;
        if (auto* panneau = qobject_cast<const Panneau3D*>(w))
            if (role() == QAccessible::PushButton || role() == QAccessible::Button)
                s.pressed = panneau->Biseau() == Panneau3D::TypeBiseau::Enfonce;
        const QVariant coche = w->property(k_coche);
        if (coche.isValid()) {
            s.checkable = true;
            s.checked = coche.toBool();
        }
        if (w->property(k_cache).toBool())
            s.invisible = true;
        return s;
    }

    int childCount() const override
    {
        return widget()->property(k_feuille).toBool() ? 0 : QAccessibleWidget::childCount();
    }
    QAccessibleInterface* child(int index) const override
    {
        return widget()->property(k_feuille).toBool() ? nullptr : QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* enfant) const override
    {
        return widget()->property(k_feuille).toBool() ? -1 : QAccessibleWidget::indexOfChild(enfant);
    }

    QStringList actionNames() const override
    {
        if (Actions().contains(widget()) && !widget()->property(k_inactif).toBool())
            return {pressAction()};
        return {};
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && !widget()->property(k_inactif).toBool()) {
            const auto it = Actions().constFind(widget());
            if (it != Actions().constEnd())
                it.value()();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override
    {
        const QString touche = widget()->property("zirvoRaccourci").toString();
        return touche.isEmpty() ? QStringList() : QStringList{touche};
    }
};

// The attempt grid as a table: one row per attempt, one column per letter of
// the word. Its children are the cells row by row, then the input row, its
// title and the button under it.
class GrilleAccessible : public PanneauAccessible, public QAccessibleTableInterface
{
public:
    explicit GrilleAccessible(QWidget* w)
        : PanneauAccessible(w, QAccessible::Table)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return PanneauAccessible::interface_cast(type);
    }

    int childCount() const override { return int(Enfants().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QAccessibleInterface*> enfants = Enfants();
        return index >= 0 && index < enfants.size() ? enfants.at(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* enfant) const override
    {
        return Enfants().indexOf(const_cast<QAccessibleInterface*>(enfant));
    }

    // --- QAccessibleTableInterface ---
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int rangee, int colonne) const override
    {
        if (rangee < 0 || rangee >= rowCount() || colonne < 0 || colonne >= columnCount())
            return nullptr;
        return QAccessible::queryAccessibleInterface(Case(rangee * 8 + colonne));
    }
    int rowCount() const override { return k_rangees; }
    int columnCount() const override { return std::clamp(widget()->property(k_essais).toInt(), 5, 8); }
    QString rowDescription(int rangee) const override
    {
        const QStringList lignes = widget()->property(k_ligne).toStringList();
        return rangee >= 0 && rangee < lignes.size() ? lignes.at(rangee) : QString();
    }
    QString columnDescription(int) const override { return QString(); }
    // Nothing is selected in the grid.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    QWidget* Case(int indice) const
    {
        return widget()->findChild<QWidget*>(QStringLiteral("Relief(%1)").arg(indice), Qt::FindDirectChildrenOnly);
    }

    QList<QAccessibleInterface*> Enfants() const
    {
        QList<QAccessibleInterface*> enfants;
        const int n = columnCount();
        for (int r = 0; r < k_rangees; ++r)
            for (int c = 0; c < n; ++c)
                if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(Case(r * 8 + c)))
                    enfants << i;
        // The other children as Qt lists them, without the attempt cells
        // (those out of the word's width are not shown at all).
        for (int k = 0; k < QAccessibleWidget::childCount(); ++k) {
            QAccessibleInterface* i = QAccessibleWidget::child(k);
            if (i && !(i->object() && i->object()->property(k_case).isValid()))
                enfants << i;
        }
        return enfants;
    }
};

// A cell of the attempt grid: its letter and mark in words (its name), and
// where it lies in the table.
class CaseAccessible : public PanneauAccessible, public QAccessibleTableCellInterface
{
public:
    CaseAccessible(QWidget* w, int indice)
        : PanneauAccessible(w, QAccessible::Cell)
        , m_indice(indice)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return PanneauAccessible::interface_cast(type);
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_indice % 8; }
    int rowIndex() const override { return m_indice / 8; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    int m_indice;
};

QAccessibleInterface* Fabrique(const QString&, QObject* objet)
{
    auto* w = qobject_cast<QWidget*>(objet);
    if (!w)
        return nullptr;
    if (w->property(k_essais).isValid())
        return new GrilleAccessible(w);
    const QVariant indice = w->property(k_case);
    if (indice.isValid())
        return new CaseAccessible(w, indice.toInt());
    const QVariant role = w->property(k_role);
    if (role.isValid())
        return new PanneauAccessible(w, QAccessible::Role(role.toInt()));
    // Every other panel of the game (titles, captions of the dialogs) reads its caption.
    if (qobject_cast<Panneau3D*>(w))
        return new PanneauAccessible(w, QAccessible::StaticText);
    return nullptr;
}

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

QString Lettre(const QString& legende, QString& prises)
{
    const QString simple = legende.normalized(QString::NormalizationForm_D).toUpper();
    for (QChar c : simple)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z') && !prises.contains(c)) {
            prises += c;
            return QString(c);
        }
    return QString();
}

} // namespace

void AccessibiliteGrille95::InstalleFabrique()
{
    static bool installee = false;
    if (!installee) {
        QAccessible::installFactory(&Fabrique);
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

void AccessibiliteGrille95::NommeFixes(const TextesAccessibles& t)
{
    Grille95& f = m_fenetre;
    Nomme(f.findChild<QWidget*>(QStringLiteral("FondBout")), t.NomBarre());
    Nomme(f.Tektonik(), t.NomGrille());
    Nomme(m_annonces, m_annonces->accessibleName(), t.NomAnnonces());

    // Alt and a letter of each caption, in the order of the bar.
    QString prises;
    for (QShortcut* ancien : f.findChildren<QShortcut*>(QStringLiteral("RaccourciCommande")))
        delete ancien;
    for (int i = 0; i < 7; ++i) {
        Panneau3D* b = m_bouton[i];
        const QString lettre = Lettre(b->Texte(), prises);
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
        NommeFixes(t);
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
            Nomme(touche, t.Touche(k, e.LegendeTouche[k]), t.NomClavier());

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
    const auto it = Actions().constFind(controle);
    if (it != Actions().constEnd())
        it.value()();
}

bool AccessibiliteGrille95::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::KeyPress) {
        auto* touche = static_cast<QKeyEvent*>(evenement);
        const int k = touche->key();
        if ((k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) && touche->modifiers() == Qt::NoModifier) {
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
