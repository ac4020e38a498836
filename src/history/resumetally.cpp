#include "history/resumetally.h"

#include "gui/controls.h"
#include "gui/messagebox.h"
#include "history/tallystore.h"
#include "tally/tally.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

namespace {

// The gap follows from the totals; a tally that differs from a fresh one
// only there has nothing to restore.
bool sameApartFromGap(TallyState a, const TallyState& b)
{
    a.gap = b.gap;
    return a == b;
}

bool askToRestore(const TallyState& saved)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Vorlix"),
                    QStringLiteral("Vorlix 上次没有正常退出。要恢复当时的比分吗？\n棒棒糖队 %1 : 小黄鸭队 %2")
                        .arg(gui::decode(saved.lollipopTotal).isEmpty() ? QStringLiteral("0") : gui::decode(saved.lollipopTotal),
                             gui::decode(saved.duckTotal).isEmpty() ? QStringLiteral("0") : gui::decode(saved.duckTotal)));
    QPushButton* restore = box.addButton(QStringLiteral("恢复"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("不恢复"), QMessageBox::RejectRole);
    box.setDefaultButton(restore);
    box.setAttribute(Qt::WA_QuitOnClose, false);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return box.clickedButton() == restore;
}

} // namespace

bool resumeTally(TallyStore& store, Tally& tally)
{
    const TallyStore::Previous previous = store.readPrevious();
    switch (previous.found) {
    case TallyStore::Found::Newer:
        std::fprintf(stderr, "Vorlix: %s was written by a newer version; left untouched, this run keeps no copy\n",
                     qPrintable(QDir::toNativeSeparators(store.file())));
        return false;
    case TallyStore::Found::Damaged:
        gui::messageBox(gui::encode(QStringLiteral("上次保存的比分文件已损坏或不是本程序的文件，已忽略。")),
                        gui::InformationIcon, gui::encode(QStringLiteral("Vorlix")));
        store.follow(tally, true);
        return false;
    case TallyStore::Found::Open:
        if (!sameApartFromGap(previous.state, tally.read())) {
            const bool restore = askToRestore(previous.state);
            if (restore)
                tally.apply(previous.state);
            // Declined: the old tally is replaced, so it is not offered again.
            store.follow(tally, !restore);
            return restore;
        }
        store.follow(tally, false);
        return true;
    case TallyStore::Found::Nothing:
    case TallyStore::Found::Closed:
        break;
    }
    store.follow(tally, false);
    return false;
}
