#include "Preloader.h"

#include "PreloadPlan.h"

#include <QFileInfo>
#include <QImageReader>
#include <QThreadPool>
#include <algorithm>
#include <iterator>
#include <mutex>

namespace lumeno::view {

struct Preloader::WorkerShare {
    std::mutex sizesMutex;
    QSize screen{1920, 1080};
    QSize area{800, 600};
    std::mutex letGoMutex;
    std::vector<Held> letGo;
    // Held while pictures are freed, so a decode that starts meanwhile waits for their memory.
    std::mutex freeing;

    void freeLetGo() {
        const std::lock_guard busy(freeing);
        std::vector<Held> pictures;
        {
            const std::lock_guard lock(letGoMutex);
            pictures.swap(letGo);
        }
        pictures.clear();
    }
};

namespace {

// Size and modification time together tell whether a file changed; a missing file has -1 as its
// size, which no existing file has.
struct FileStamp {
    qint64 size = -1;
    qint64 modified = -1;
};

FileStamp stampOf(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return {};
    }
    return {info.size(), info.lastModified().toMSecsSinceEpoch()};
}

// The header's size, as Qt's readers see it: the picture plus about a third for its copies.
qint64 estimateFromHeader(const QString& path) {
    const QSize size = QImageReader(path).size();
    // The first factor is widened to qint64 so the product cannot overflow an int: 3000 x 2000
    // gives 24,000,000 bytes at four per pixel, 32,000,000 with the third added.
    return size.isValid() ? qint64(size.width()) * size.height() * 4 * 4 / 3 : 0;
}

} // namespace

Preloader::Preloader(Decode decode, QObject* parent)
    : QObject(parent), estimate_(estimateFromHeader), share_(std::make_shared<WorkerShare>()) {
    loader_.setObjectName(QStringLiteral("preloadLoader"));
    // Decoding ahead gives way to the shown picture and to the user-interface thread.
    loader_.setNiceness(10);
    setDecode(std::move(decode));
    connect(&loader_, &imaging::PictureLoader::loaded, this, &Preloader::answered);
    connect(&loader_, &imaging::PictureLoader::idle, this, &Preloader::startNext);
}

Preloader::~Preloader() = default;

void Preloader::setDecode(Decode decode) {
    // The display copies are made on the worker too, so a step to the neighbour only draws.
    loader_.setDecode([decode = std::move(decode), share = share_](const imaging::PictureRequest& request,
                                                                   qint64 budget,
                                                                   const imaging::DeliverPicture& deliver) {
        share->freeLetGo();
        QSize screen;
        QSize area;
        {
            const std::lock_guard lock(share->sizesMutex);
            screen = share->screen;
            area = share->area;
        }
        decode(request, budget, [&](imaging::LoadedPicture answer) {
            if (answer.state == imaging::PictureState::Full && !answer.result.picture.isNull()) {
                answer.attachment = prepareDisplay(answer.result.picture, screen, area);
            }
            deliver(std::move(answer));
        });
    });
}

void Preloader::setBudget(qint64 bytes) {
    budget_ = bytes;
}

void Preloader::setEstimate(Estimate estimate) {
    estimate_ = std::move(estimate);
}

void Preloader::setDisplaySizes(QSize screen, QSize area) {
    const std::lock_guard lock(share_->sizesMutex);
    share_->screen = screen;
    share_->area = area;
}

void Preloader::setShownLoader(const imaging::PictureLoader* loader) {
    if (shownLoader_) {
        disconnect(shownLoader_, nullptr, this, nullptr);
    }
    shownLoader_ = loader;
    if (loader != nullptr) {
        connect(loader, &imaging::PictureLoader::idle, this, &Preloader::startNext);
    }
}

QHash<QString, qint64> Preloader::heldBytes() const {
    QHash<QString, qint64> bytes;
    for (auto it = held_.constBegin(); it != held_.constEnd(); ++it) {
        if (it.key() != shown_) {
            bytes.insert(it.key(), it->bytes);
        }
    }
    return bytes;
}

qint64 Preloader::neighbourBytes() const {
    qint64 total = 0;
    for (qint64 bytes : heldBytes()) {
        total += bytes;
    }
    return total;
}

void Preloader::showing(const QString& shown, const QStringList& neighbours) {
    // A file written anew since it was decoded (saved over in place) is decoded again.
    for (const QString& path : neighbours + QStringList{shown}) {
        const auto held = held_.find(path);
        if (held == held_.end()) {
            continue;
        }
        const FileStamp now = stampOf(path);
        if (now.size != held->fileSize || now.modified != held->modified) {
            drop(held);
        }
    }
    shown_ = shown;
    QStringList others = neighbours;
    others.removeAll(shown);
    const PreloadPlan plan = planPreload(others, heldBytes(), estimate_, budget_);
    wanted_ = plan.keep;
    wanted_.prepend(shown);
    for (auto it = held_.begin(); it != held_.end();) {
        if (wanted_.contains(it.key())) {
            ++it;
        } else {
            it = drop(it);
        }
    }
    freeDropped();
    // A decode in flight of a file no longer wanted stops at its reader's next band; one still
    // wanted (the file now shown among them) goes on.
    QString running = loader_.isBusy() ? loader_.path() : QString();
    if (!running.isEmpty() && !wanted_.contains(running)) {
        loader_.cancel();
        running.clear();
    }
    queue_.clear();
    for (const QString& path : plan.decode) {
        if (path != running) {
            queue_.push_back(path);
        }
    }
    // Once the events of this step are through, so an open that follows has asked for the shown
    // picture first.
    QMetaObject::invokeMethod(this, &Preloader::startNext, Qt::QueuedConnection);
}

void Preloader::holdShown(const QString& path, const imaging::RasterResult& result) {
    if (path != shown_ && !wanted_.contains(path)) {
        shown_ = path;
        wanted_ = {path};
    }
    const FileStamp stamp = stampOf(path);
    Held entry;
    entry.picture.result = result;
    entry.picture.display.full = result.picture;
    entry.bytes = result.picture.sizeInBytes();
    entry.fileSize = stamp.size;
    entry.modified = stamp.modified;
    held_.insert(path, entry);
    if (loader_.isBusy() && loader_.path() == path) {
        loader_.cancel(); // its own request was first
    }
}

std::optional<PreloadedPicture> Preloader::find(const QString& path) const {
    const auto found = held_.constFind(path);
    if (found == held_.constEnd()) {
        return std::nullopt;
    }
    const FileStamp stamp = stampOf(path);
    if (found->fileSize != stamp.size || found->modified != stamp.modified) {
        return std::nullopt;
    }
    return found->picture;
}

void Preloader::startNext() {
    if (loader_.isBusy() || (shownLoader_ && shownLoader_->isBusy())) {
        return; // one at a time, and the shown picture first
    }
    while (!queue_.empty()) {
        const QString path = queue_.front();
        queue_.pop_front();
        if (held_.contains(path) || !wanted_.contains(path)) {
            continue;
        }
        // Stamped before the decode: a file written meanwhile is found changed afterwards.
        const FileStamp stamp = stampOf(path);
        runningSize_ = stamp.size;
        runningModified_ = stamp.modified;
        loader_.load({path, {}, true, {}, registry_});
        return;
    }
}

void Preloader::answered(const imaging::LoadedPicture& answer) {
    // Only a whole picture is held; a failure is the open's to tell.
    if (answer.state != imaging::PictureState::Full || answer.result.picture.isNull() ||
        !wanted_.contains(answer.path) || held_.contains(answer.path)) {
        return;
    }
    Held entry;
    entry.picture.result = answer.result;
    if (const auto* display = std::any_cast<DisplayPicture>(&answer.attachment)) {
        entry.picture.display = *display;
    } else {
        entry.picture.display.full = answer.result.picture;
    }
    entry.bytes = displayBytes(entry.picture.display);
    entry.fileSize = runningSize_;
    entry.modified = runningModified_;
    // An estimate may have been short: a neighbour that does not fit after all is dropped.
    if (answer.path != shown_ && neighbourBytes() + entry.bytes > budget_) {
        dropped_.push_back(std::move(entry));
        freeDropped();
        return;
    }
    held_.emplace(answer.path, std::move(entry));
    emit ready(answer.path);
}

QHash<QString, Preloader::Held>::iterator Preloader::drop(QHash<QString, Held>::iterator entry) {
    dropped_.push_back(std::move(*entry));
    return held_.erase(entry);
}

void Preloader::freeDropped() {
    if (dropped_.empty()) {
        return;
    }
    {
        const std::lock_guard lock(share_->letGoMutex);
        std::move(dropped_.begin(), dropped_.end(), std::back_inserter(share_->letGo));
    }
    dropped_.clear();
    // Freed by whichever comes first: this job or the next decode ahead.
    QThreadPool::globalInstance()->start([share = share_] { share->freeLetGo(); });
}

} // namespace lumeno::view
