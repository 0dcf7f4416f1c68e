#include "engine/platform/background_writer.h"

#include <utility>

#include "engine/platform/files.h"

namespace engine {

BackgroundWriter& BackgroundWriter::Shared() {
  static BackgroundWriter writer;
  return writer;
}

BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void BackgroundWriter::Write(std::filesystem::path path, std::string data, Prepare prepare) {
  {
    std::lock_guard lock(mutex_);
    if (!queue_.empty() && queue_.back().path == path) {
      queue_.back().data = std::move(data);
      queue_.back().prepare = std::move(prepare);
    } else {
      queue_.push_back({std::move(path), std::move(data), std::move(prepare)});
    }
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

void BackgroundWriter::Flush() {
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

std::vector<BackgroundWriter::Outcome> BackgroundWriter::TakeOutcomes() {
  std::lock_guard lock(mutex_);
  return std::exchange(outcomes_, {});
}

std::size_t BackgroundWriter::Pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size() + (busy_ ? 1 : 0);
}

// Stops only once the queue is empty, so every write handed over reaches the disk.
void BackgroundWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    std::string error;
    if (job.prepare && !job.prepare(job.data)) {
      error = "cannot write " + job.path.string() + ": " + job.data;
    } else {
      error = files::TryWriteAtomic(job.path, job.data);
    }
    lock.lock();
    busy_ = false;
    outcomes_.push_back({std::move(job.path), std::move(error)});
    finished_.notify_all();
  }
}

}  // namespace engine
