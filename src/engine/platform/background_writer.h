#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Writes files atomically (files::WriteAtomic) on one background thread, so a frame that saves
// does not wait for the disk. Writes happen one at a time in the order they were handed over; a
// write handed over while the newest queued one, not yet begun, is for the same file replaces it
// (only the newer content would survive anyway, and no other file's write moves past it). The
// writer thread never logs: the outcomes are collected for the main thread to take.
class BackgroundWriter {
 public:
  struct Outcome {
    std::filesystem::path path;
    std::string error;  // empty when the write succeeded
    bool ok() const { return error.empty(); }
  };

  // The writer every save of the game goes through.
  static BackgroundWriter& Shared();

  BackgroundWriter() = default;
  // Finishes every queued write, then stops the thread.
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Turns what was handed over into the file's bytes on the writer thread (encryption, say):
  // true and the bytes in `data`, or false and why not in `data`. It should not log (the log is
  // the main thread's).
  using Prepare = std::function<bool(std::string& data)>;

  // Queues the write and returns at once; `prepare`, when given, runs just before the write.
  void Write(std::filesystem::path path, std::string data, Prepare prepare = {});
  // Waits until every write queued before the call has finished.
  void Flush();
  // The outcomes of the writes finished since the last call, in the order they finished.
  std::vector<Outcome> TakeOutcomes();
  // Writes queued or under way.
  std::size_t Pending() const;

 private:
  struct Job {
    std::filesystem::path path;
    std::string data;
    Prepare prepare;
  };
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;      // a job was queued, or the writer is to stop
  std::condition_variable finished_;  // a job finished
  std::deque<Job> queue_;
  bool busy_ = false;  // the thread holds a job taken off the queue
  bool stopping_ = false;
  std::vector<Outcome> outcomes_;
  std::thread thread_;
};

}  // namespace engine
