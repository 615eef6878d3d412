/*
 * Plans which pages share each two-up sheet and imposes a recorded half-size job onto those
 * sheets. twoUpSheets either pairs pages in order or groups them by list, answer key and form to
 * pair matching pages of neighbouring forms; twoUpJob places the halves in the device's printable
 * area and hands that plan to impose.
 */
#include "job/two_up_plan.h"

#include <QMap>

namespace job {

using namespace printing;

namespace {

// The pages in pairs as they come, the last alone when they are odd.
QList<SheetPlan> pagesInPairs(int pages)
{
    QList<SheetPlan> sheets;
    // Five pages give {1,2}, {3,4}, {5,0}: 0 marks a half with no page.
    for (int p = 1; p <= pages; p += 2)
        sheets.append({p, p + 1 <= pages ? p + 1 : 0});
    return sheets;
}

}  // namespace

QList<SheetPlan> twoUpSheets(const QList<PageRole> &pages, TwoUp mode)
{
    if (mode == TwoUp::Pages)
        return pagesInPairs(int(pages.size()));
    QList<SheetPlan> sheets;
    // Pages from 1, by list, then by sheets or keys, then by form.
    QMap<int, QMap<bool, QMap<int, QList<int>>>> byList;
    for (int p = 0; p < pages.size(); ++p) {
        const PageRole &role = pages.at(p);
        byList[role.list][role.key][role.form].append(p + 1);
    }
    for (const auto &list : std::as_const(byList)) {
        for (const bool key : {false, true}) {
            const QMap<int, QList<int>> forms = list.value(key);
            const QList<int> formNumbers = forms.keys();
            for (int i = 0; i < formNumbers.size(); i += 2) {
                const QList<int> left = forms.value(formNumbers.at(i));
                // An odd last form is paired with itself; where the right form has fewer pages,
                // value() gives 0, an empty half.
                const QList<int> right = i + 1 < formNumbers.size() ? forms.value(formNumbers.at(i + 1)) : left;
                for (int part = 0; part < left.size(); ++part)
                    sheets.append({left.at(part), right.value(part)});
            }
        }
    }
    return sheets;
}

std::unique_ptr<RecordingSurface> twoUpJob(const RecordingSurface &halves, const QList<PageRole> &pages,
                                           const PrintOptions &options, const PageSurface &device)
{
    const HalfPlacement placement = placeHalves(options.paper(), device.printableArea());
    return impose(halves, twoUpSheets(pages, options.twoUp()), placement);
}

}  // namespace job
