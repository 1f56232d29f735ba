// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bar chart of the statistics window: one horizontal bar for each attempt
// 1 to 6 at which words were found and one for the words lost, each as long
// as its count against the largest, with the count written at its end; the
// bar of the attempt of the last word found is drawn in the game's red, the
// others in its blue. A screen reader reads it as lines of text ("Trouvé au
// 3e essai : 12 mots"), and the keyboard reaches it with Tab.
#include <QLocale>
#include <QStringList>
#include <QWidget>

#include <array>

class DiagrammeEssais : public QWidget
{
    Q_OBJECT

public:
    // Pixels: the label column, the space between two bars, a bar's height.
    static constexpr int LargeurEtiquettes = 52;
    static constexpr int Marge = 6;

    explicit DiagrammeEssais(QWidget* parent = nullptr);

    // Counts of attempts 1..6, then lost words; `surligne` 1..6 the bar shown
    // in red (0: none).
    void DefinitValeurs(const std::array<qint64, 7>& valeurs, int surligne, int langue, const QLocale& locale);

    // The chart as text, one line per bar, in the window's language.
    QStringList Lignes() const;
    // Where bar `i` (0..6) is drawn, in the widget's pixels; its width 0 for a
    // count of 0.
    QRect Barre(int i) const;
    static QColor CouleurBarre() { return QColor(0, 0, 0x80); }
    static QColor CouleurSurlignee() { return QColor(0xFF, 0, 0); }

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    // The dotted frame of the focus comes and goes.
    void focusInEvent(QFocusEvent* evenement) override;
    void focusOutEvent(QFocusEvent* evenement) override;

private:
    QString Etiquette(int i) const;
    void MetAJourAccessibilite();

    std::array<qint64, 7> m_valeurs{};
    int m_surligne = 0;
    int m_langue = 0;
    QLocale m_locale;
};
