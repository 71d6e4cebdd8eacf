/*
 * Turns the counts of a finished run into text, setting each simulated share beside its exact
 * chance. Small helpers look up a team's odds and counts by pot, rank and group, and both the
 * tables and the CSV are built from them, so the outputs agree with one another. The
 * goodness-of-fit test runs in two steps: fitVerdict() computes the p-values and fitReport() words
 * them. Nothing here changes the tally or keeps state between calls. Shares and speeds are divided
 * by the number of draws, so a run without draws has to be turned away beforehand, as main() does.
 */
#include "odds/report.h"

#include "draw/catalogue.h"
#include "odds/potodds.h"
#include "odds/statistics.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace odds {
namespace {

constexpr int countryWidth = 30;
// The longest figure: 8 for the exact percentage, 9 for the simulated one, 16 for "[100.00,
// 100.00]" and two gaps of 2 make 37.
constexpr int figureWidth = 37;

double groupOdds(const Team &team, int group)
{
    return groupPotOdds(team.pot)(team.rank, group);
}

// Pots, ranks and groups count from 1. Only the array of pots counts from 0, hence the pot - 1
// here, while the grid takes rank and group as they are.
qint64 groupDraws(const Tally &tally, const Team &team, int group)
{
    return tally.groupPots[team.pot - 1](team.rank, group);
}

// A pick's number is its group, so a pot reaches groups 1 to its size and no further. Loops over a
// team's groups stop here, since a short pot's grid has no column beyond it.
int groupsOf(const Team &team)
{
    return draw::potSize(team.pot);
}

// A team lands in one group only, so the chances of the separate groups simply add up. The smaller
// of the two limits keeps a short pot inside its grid. fourTeamDraws() has to cover the same
// groups, or the exact and simulated figures would describe different events.
double fourTeamOdds(const Team &team)
{
    double chance = 0.0;
    for (int group = 1; group <= std::min(draw::fourTeamGroups, groupsOf(team)); ++group)
        chance += groupOdds(team, group);
    return chance;
}

qint64 fourTeamDraws(const Tally &tally, const Team &team)
{
    qint64 draws = 0;
    for (int group = 1; group <= std::min(draw::fourTeamGroups, groupsOf(team)); ++group)
        draws += groupDraws(tally, team, group);
    return draws;
}

// The first group whose exact chance beats every other one's by the given comparison.
template <typename Compare> int firstGroupBy(const Team &team, Compare beats)
{
    int best = 1;
    for (int group = 2; group <= groupsOf(team); ++group) {
        // beats must be a strict comparison: on a tie the lower group then stays. std::greater
        // finds the likeliest group, std::less the least likely.
        if (beats(groupOdds(team, group), groupOdds(team, best)))
            best = group;
    }
    return best;
}

QString right(const QString &text, int width)
{
    return text.rightJustified(width);
}

QString percent(double chance)
{
    return QString::number(100.0 * chance, 'f', 2) + u" %"_s;
}

// "[low, high]" in percent.
QString interval(const Share &simulated)
{
    return u"[%1, %2]"_s.arg(QString::number(100.0 * simulated.low, 'f', 2),
        QString::number(100.0 * simulated.high, 'f', 2));
}

// "exact  simulated  [low, high]" under figureHeading(), at most figureWidth long.
QString figure(double exact, const Share &simulated)
{
    return u"%1  %2  %3"_s.arg(
        right(percent(exact), 8), right(percent(simulated.value), 9), interval(simulated));
}

QString figureHeading()
{
    return u"%1  simulated  99 % interval"_s.arg(right(u"exact"_s, 8));
}

// What the goodness-of-fit test compares: each row of counts against the same row of odds.
struct FitPart
{
    QString name;
    const CountGrid *counts;
    const OddsGrid *odds;
};

std::vector<FitPart> fitParts(const Tally &tally)
{
    std::vector<FitPart> parts;
    for (int pot = 1; pot <= draw::potCount; ++pot)
        parts.push_back({ u"Pot %1"_s.arg(pot), &tally.groupPots[pot - 1], &groupPotOdds(pot) });
    parts.push_back({ u"Knockout top pot"_s, &tally.koTop, &knockoutOdds() });
    parts.push_back({ u"Knockout next pot"_s, &tally.koNext, &knockoutOdds() });
    // Each top entry meets exactly one next entry per draw, so a row of meetings is a full set of
    // outcomes, like a rank's row in the pots.
    parts.push_back({ u"Knockout pairings"_s, &tally.meetings, &meetingGrid() });
    return parts;
}

QString percentLevel(double level)
{
    // The default format keeps small levels readable: 0.00001 gives "0.001 %", where the two fixed
    // decimals of percent() would give "0.00 %".
    return QString::number(100.0 * level) + u" %"_s;
}

// The knockout entries the team may meet, with the exact chance and the simulated pairings of
// each.
struct Opponent
{
    QString country;
    double exact;
    qint64 met;
};

QList<Opponent> knockoutOpponents(const Team &team, const Tally &tally)
{
    draw::KnockoutList koTop, koNext;
    draw::fillKnockoutPots(koTop, koNext);
    // Gives the position counted from 1, as the lists and grids take it, which leaves 0 free to
    // mean that the team is not in that pot.
    const auto indexIn = [&team](const draw::KnockoutList &pot) {
        const auto found = std::find(pot.begin(), pot.end(), team.country);
        return found == pot.end() ? 0 : int(found - pot.begin()) + 1;
    };
    const int top = indexIn(koTop);
    const int next = indexIn(koNext);
    if (top == 0 && next == 0)
        return {};
    QList<Opponent> opponents;
    for (int other = 1; other <= draw::knockoutPairs; ++other) {
        // The team's own index stays fixed and the other one runs. For entry 3 of the top pot, t
        // is 3 throughout, n goes through the next pot, and the opponent's name comes from the
        // next pot too. The top entry must come first in both lookups.
        const int t = top ? top : other;
        const int n = next ? next : other;
        opponents.append(
            { top ? koNext(other) : koTop(other), meetingOdds(t, n), tally.meetings(t, n) });
    }
    // Opponents with equal chances keep their order in the pot, so the list is the same from run
    // to run.
    std::stable_sort(opponents.begin(), opponents.end(),
        [](const Opponent &a, const Opponent &b) { return a.exact > b.exact; });
    return opponents;
}

QString csvText(const QString &text)
{
    // Quotes inside the text are doubled, as CSV requires, and the outer pair lets a name contain
    // a comma. The copy is needed because replace() changes the string in place.
    return u'"' + QString(text).replace(u'"', u"\"\""_s) + u'"';
}

} // namespace

QString runHeading(const SimulationPlan &plan, const Tally &tally)
{
    const QString options = u"--seed %1 --threads %2"_s.arg(plan.seed).arg(plan.threads);
    if (tally.draws == plan.draws) {
        return u"Exact odds beside %1 simulated draws, which %2 repeats. Intervals are 99 %.\n"_s
            .arg(tally.draws)
            .arg(options);
    }
    // One thread draws its numbers in one sequence, so the draws done are the start of the run;
    // several split the run by its size, and a shorter run splits it differently.
    const QString repeats = plan.threads == 1
        ? u"--draws %1 %2 repeats them"_s.arg(tally.draws).arg(options)
        : u"no run repeats them"_s;
    // Each single-value arg() fills the lowest marker left, so the two counts take %1 and %2
    // before the last call fills %3 and %4. Their order matters.
    return u"Exact odds beside %1 (stopped early) of %2 simulated draws: %3, and a full run with "
           u"%4 differs from them. Intervals are 99 %.\n"_s.arg(tally.draws)
               .arg(plan.draws)
               .arg(repeats, options);
}

QString intervalNote()
{
    return u"Each 99 % interval misses its exact value in about one cell in a hundred even when "
           u"all is well;\n"
           u"one miss is no fault. The test below weighs every count at once.\n"_s;
}

QString overviewTable(const QList<Team> &teams, const Tally &tally)
{
    // The indent matches the rows below: pot 3, a space, rank 4 and two gaps of 2 make 12, plus
    // the country, so the heading starts above the first figure.
    QString table = u"%1%2  %3\n"_s.arg(QString(12 + countryWidth, u' '),
        u"Four-team group"_s.leftJustified(figureWidth), u"Likeliest group"_s);
    table += u"Pot Rank  %1  %2  group  %3\n"_s.arg(u"Team"_s.leftJustified(countryWidth),
        figureHeading().leftJustified(figureWidth), figureHeading());
    for (const Team &team : teams) {
        const int likeliest = firstGroupBy(team, std::greater<>());
        table += u"%1 %2  %3  %4  %5  %6\n"_s.arg(right(QString::number(team.pot), 3),
            right(QString::number(team.rank), 4), team.country.leftJustified(countryWidth),
            figure(fourTeamOdds(team), simulatedShare(fourTeamDraws(tally, team), tally.draws))
                .leftJustified(figureWidth),
            right(QString::number(likeliest), 5),
            figure(groupOdds(team, likeliest),
                simulatedShare(groupDraws(tally, team, likeliest), tally.draws)));
    }
    return table;
}

QString teamReport(const Team &team, const Tally &tally)
{
    const int likeliest = firstGroupBy(team, std::greater<>());
    const int leastLikely = firstGroupBy(team, std::less<>());
    QString report = u"%1: pot %2, rank %3\n"_s.arg(team.entry).arg(team.pot).arg(team.rank);
    const Share fourTeams = simulatedShare(fourTeamDraws(tally, team), tally.draws);
    report += u"Four-team group (1 to %1): %2 exact, %3 simulated %4\n"_s.arg(
        QString::number(draw::fourTeamGroups), percent(fourTeamOdds(team)),
        percent(fourTeams.value), interval(fourTeams));
    report += u"Likeliest group %1 (%2), least likely group %3 (%4)\n\n"_s.arg(
        QString::number(likeliest), percent(groupOdds(team, likeliest)),
        QString::number(leastLikely), percent(groupOdds(team, leastLikely)));

    report += u"Group  %1\n"_s.arg(figureHeading());
    for (int group = 1; group <= groupsOf(team); ++group) {
        report += u"%1  %2\n"_s.arg(right(QString::number(group), 5),
            figure(groupOdds(team, group),
                simulatedShare(groupDraws(tally, team, group), tally.draws)));
    }

    const QList<Opponent> opponents = knockoutOpponents(team, tally);
    // The list is empty for a team in neither knockout pot, and the whole section is then left
    // out.
    if (!opponents.isEmpty()) {
        report += u"\nKnockout opponents of %1, likeliest first\n%2  %3\n"_s.arg(
            team.country, u"Opponent"_s.leftJustified(countryWidth), figureHeading());
        for (const Opponent &opponent : opponents) {
            report += u"%1  %2\n"_s.arg(opponent.country.leftJustified(countryWidth),
                figure(opponent.exact, simulatedShare(opponent.met, tally.draws)));
        }
    }
    return report;
}

FitVerdict fitVerdict(const Tally &tally)
{
    const std::vector<FitPart> parts = fitParts(tally);
    FitVerdict verdict;
    for (const FitPart &part : parts) {
        // The part that needs the most draws decides for all, so the test runs on every part or on
        // none. ranksTested has to be complete before the second loop, which multiplies by it.
        verdict.drawsNeeded = std::max(verdict.drawsNeeded, drawsForFit(*part.odds));
        verdict.ranksTested += part.odds->size();
    }
    verdict.tested = tally.draws >= verdict.drawsNeeded;
    if (!verdict.tested)
        return verdict;
    for (const FitPart &part : parts) {
        // Multiplying by the number of tests allows for having picked the smallest of many
        // p-values: 0.0001 among 80 tests counts as 0.008. The product can exceed 1, hence the
        // cap. The correction holds even though the parts come from the same draws and are not
        // independent.
        const double p = std::min(
            1.0, smallestRankPValue(*part.counts, *part.odds, tally.draws) * verdict.ranksTested);
        verdict.parts.append({ part.name, p });
        if (p < fitLevel)
            verdict.misfits.append(part.name);
    }
    return verdict;
}

QString fitReport(const FitVerdict &verdict)
{
    // An untested verdict has no parts and no misfits, so it must be caught here before the
    // wording below could take the empty list for agreement.
    if (!verdict.tested) {
        return u"Too few draws to say whether the simulation agrees with the exact odds: the "
               u"goodness-of-fit test takes at least %1.\n"_s.arg(verdict.drawsNeeded);
    }
    QString report = u"Goodness of fit, from Pearson's chi-square of each team's simulated against "
                     u"its exact odds:\n"
                     u"each part's smallest p-value times the %1 teams tested in all parts "
                     u"(Bonferroni).\n"_s.arg(verdict.ranksTested);
    for (const FitVerdict::Part &part : verdict.parts) {
        report += u"  %1  p = %2\n"_s.arg(
            part.name.leftJustified(18), QString::number(part.p, 'g', 3));
    }
    report += verdict.agrees()
        ? u"The simulation agrees with the exact odds: no p-value is below %1,"_s.arg(fitLevel)
        : u"The simulation does NOT agree with the exact odds: the p-value of %1 is below %2,"_s
              .arg(verdict.misfits.join(u", "_s))
              .arg(fitLevel);
    report
        += u"\nthe level at which a correct simulation fails this verdict in at most %1 of runs.\n"_s
               .arg(percentLevel(fitLevel));
    return report;
}

QString benchLine(const SimulationPlan &plan, const Tally &tally, qint64 nanoseconds,
    double nanosecondsPerUniform)
{
    const double uniformsPerDraw = double(tally.uniforms) / double(tally.draws);
    // Elapsed time times threads is the thread time spent: 2 s for 1,000,000 draws on 4 threads is
    // 8 microseconds a draw. If a draw takes 100 uniforms of 5 ns each, they account for 0.5
    // microseconds and the cost ratio is 16.
    const double drawMicroseconds = nanoseconds / 1e3 * plan.threads / double(tally.draws);
    const double uniformsMicroseconds = uniformsPerDraw * nanosecondsPerUniform / 1e3;
    return u"threads=%1 draws=%2 seconds=%3 draws_per_second=%4 uniforms_per_draw=%5 draw_us=%6 "
           u"uniforms_us=%7 cost_ratio=%8\n"_s.arg(QString::number(plan.threads),
               QString::number(tally.draws), QString::number(nanoseconds / 1e9, 'f', 3),
               QString::number(tally.draws * 1e9 / nanoseconds, 'f', 0),
               QString::number(uniformsPerDraw, 'f', 1), QString::number(drawMicroseconds, 'f', 2),
               QString::number(uniformsMicroseconds, 'f', 2),
               QString::number(drawMicroseconds / uniformsMicroseconds, 'f', 2));
}

QByteArray groupOddsCsv(const QList<Team> &teams, const Tally &tally)
{
    QString csv = u"team,pot,rank,group,exact,simulated,low99,high99\n"_s;
    for (const Team &team : teams) {
        for (int group = 1; group <= groupsOf(team); ++group) {
            const Share simulated = simulatedShare(groupDraws(tally, team, group), tally.draws);
            // Chances are fractions here, not percentages. QString::number() ignores the locale
            // and writes a decimal point, so no figure can bring in a stray comma and shift the
            // columns.
            csv += u"%1,%2,%3,%4,%5,%6,%7,%8\n"_s.arg(csvText(team.country),
                QString::number(team.pot), QString::number(team.rank), QString::number(group),
                QString::number(groupOdds(team, group), 'f', 6),
                QString::number(simulated.value, 'f', 6), QString::number(simulated.low, 'f', 6),
                QString::number(simulated.high, 'f', 6));
        }
    }
    return csv.toUtf8();
}

} // namespace odds
