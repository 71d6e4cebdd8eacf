/*
 * Lays the catalogue's pots out as one list of teams and looks countries up in it by name.
 * findTeam wants the whole name, while closestCountries ranks the full list by likeness; both fold
 * the typed name and the country through draw::caseless before they compare.
 */
#include "odds/teams.h"

#include "draw/catalogue.h"
#include "draw/teamsearch.h"

#include <QRegularExpression>

#include <algorithm>
#include <numeric>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace odds {
namespace {

// The Levenshtein distance: the fewest insertions, deletions and substitutions from a to b.
qsizetype editDistance(const QString &a, const QString &b)
{
    std::vector<qsizetype> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    // One row of the distance table is enough: before round i, row[j] is the distance from the
    // first i - 1 characters of a to the first j of b. From "ab" to "b" the row goes 0 1, then 1
    // 1, then 2 1, which gives 1.
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype substituted = diagonal + (a[i - 1] != b[j - 1]);
            // Kept before it is overwritten, as the next column's substitution starts from it.
            diagonal = row[j];
            row[j] = std::min({ substituted, row[j] + 1, row[j - 1] + 1 });
        }
    }
    return row[b.size()];
}

} // namespace

QList<Team> catalogueTeams()
{
    draw::TeamGrid potTeams;
    draw::fillGroupPots(potTeams);
    QList<Team> teams;
    for (int pot = 1; pot <= draw::potCount; ++pot) {
        for (int rank = 1; rank <= draw::potSize(pot); ++rank)
            teams.append({ potTeams(pot, rank), countryPart(potTeams(pot, rank)), pot, rank });
    }
    return teams;
}

QString countryPart(const QString &entry)
{
    static const QRegularExpression joiningWord(u" f(ro|or)m "_s);
    // Without a joining word indexOf gives -1, for which left() returns the whole entry.
    return entry.left(entry.indexOf(joiningWord));
}

qsizetype findTeam(const QList<Team> &teams, const QString &name)
{
    const QString wanted = draw::caseless(name);
    const auto found = std::find_if(teams.begin(), teams.end(),
        [&](const Team &team) { return draw::caseless(team.country) == wanted; });
    return found == teams.end() ? -1 : found - teams.begin();
}

QStringList closestCountries(const QList<Team> &teams, const QString &name, int count)
{
    const QString wanted = draw::caseless(name);
    // Sorted by: does not contain the name, edits needed, seeding order.
    std::vector<std::tuple<bool, qsizetype, qsizetype>> ranking;
    for (qsizetype i = 0; i < teams.size(); ++i) {
        const QString country = draw::caseless(teams[i].country);
        // False sorts before true, so countries that contain the name lead. An empty name is in
        // all of them and ranks the shortest first.
        ranking.emplace_back(!country.contains(wanted), editDistance(wanted, country), i);
    }
    std::sort(ranking.begin(), ranking.end());
    QStringList countries;
    for (qsizetype i = 0; i < std::min<qsizetype>(count, teams.size()); ++i)
        countries.append(teams[std::get<2>(ranking[i])].country);
    return countries;
}

} // namespace odds
