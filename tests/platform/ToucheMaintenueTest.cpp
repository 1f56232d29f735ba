// SPDX-License-Identifier: GPL-3.0-or-later
// A key types once until it is really released, whatever Qt's auto-repeat
// flag says: the X server's repeats come as a release and a press stamped
// with the same time (or a millisecond apart), flagged or not.
#include "platform/ToucheMaintenue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Evenement
{
    char sens;        // 'P' press, 'R' release
    quint32 touche;
    quint64 instant;
    bool signale;     // Qt's auto-repeat flag
};

struct Cas
{
    const char* nom;
    std::vector<Evenement> evenements;
    std::string attendu;  // per event: 'T' a press that types / a release passed on, '-' dropped
};

} // namespace

TEST(ToucheMaintenue, WhichPressesTypeAndWhichReleasesCount)
{
    const Cas cas[] = {
        {"repeats unflagged, same time stamps",
         {{'P', 38, 1000, false}, {'R', 38, 1500, false}, {'P', 38, 1500, false}, {'R', 38, 1533, false},
          {'P', 38, 1533, false}, {'R', 38, 1600, false}},
         "TT-T-T"},
        {"repeats unflagged, a millisecond apart",
         {{'P', 38, 1000, false}, {'R', 38, 1500, false}, {'P', 38, 1501, false}, {'R', 38, 1600, false}},
         "TT-T"},
        {"repeats flagged by Qt",
         {{'P', 38, 1000, false}, {'R', 38, 1500, true}, {'P', 38, 1500, true}, {'R', 38, 1600, false}},
         "T--T"},
        {"the same key struck again after a real release",
         {{'P', 38, 1000, false}, {'R', 38, 1100, false}, {'P', 38, 1180, false}},
         "TTT"},
        {"another key pressed at once after a release",
         {{'P', 38, 1000, false}, {'R', 38, 1100, false}, {'P', 40, 1100, false}},
         "TTT"},
        {"the release before the last press does not count twice",
         {{'R', 38, 1000, false}, {'P', 38, 1000, false}, {'P', 38, 1005, false}},
         "T-T"},
        {"time stamps unknown: every release is real",
         {{'P', 38, 0, false}, {'R', 38, 0, false}, {'P', 38, 0, false}},
         "TTT"},
        {"a press stamped before the release is no repeat of it",
         {{'R', 38, 1000, false}, {'P', 38, 990, false}},
         "TT"},
    };
    for (const Cas& c : cas) {
        ToucheMaintenue regle;
        std::string obtenu;
        for (const Evenement& e : c.evenements) {
            const bool passe = e.sens == 'P' ? regle.Enfoncee(e.touche, e.instant, e.signale)
                                             : regle.Relachee(e.touche, e.instant, e.signale);
            obtenu += passe ? 'T' : '-';
        }
        EXPECT_EQ(obtenu, c.attendu) << c.nom;
    }
}
