// Record reads and writes of each store family against a plain std::vector
// of the same records, and the memory a drawing of 1,000,000 lines between
// 2,000,000 points takes in the stores.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "database/chains.h"
#include "database/drawing_stores.h"
#include "database/entities.h"
#include "database/paged_store.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/style_words.h"

namespace {

constexpr int kRecords = 1 << 16;

// An array of bytes has no padding, so the size of a record is exactly Bytes and the memcpy calls
// in the vector loop move whole records.
template <int Bytes>
struct Rec {
  unsigned char b[Bytes];
};

// Generic family with the record size of each entity store.
template <int Bytes, int PerPage>
void BM_StoreWriteRead(benchmark::State& state) {
  // The store is made before the timed loop and freed after it, so creation is not measured. The
  // first iteration writes into a new store; later ones overwrite the same record numbers.
  Store_Handle h = nullptr;
  int status = 0;
  Create_Store(h, Bytes, PerPage, status);
  Rec<Bytes> r{};
  for (auto _ : state) {
    for (int i = 0; i < kRecords; ++i) {
      // Only the first byte changes, and it wraps at 256: record 257 carries 1. The remaining
      // bytes are still moved with each record.
      r.b[0] = static_cast<unsigned char>(i);
      Put_Store_Record(h, i, r.b);
    }
    unsigned sum = 0;
    for (int i = 0; i < kRecords; ++i) {
      Get_Store_Record(h, i, r.b);
      sum += r.b[0];
    }
    // Using the sum keeps the compiler from dropping the reads as unused work.
    benchmark::DoNotOptimize(sum);
  }
  // Each record counts twice, once written and once read.
  state.SetItemsProcessed(state.iterations() * kRecords * 2);
  Free_Store(h);
}

// The reference for the store loop above: the same records, order and byte sum, copied with
// memcpy.
template <int Bytes>
void BM_VectorWriteRead(benchmark::State& state) {
  std::vector<Rec<Bytes>> v;
  Rec<Bytes> r{};
  for (auto _ : state) {
    for (int i = 0; i < kRecords; ++i) {
      r.b[0] = static_cast<unsigned char>(i);
      // The vector grows on demand as records are written. As it outlives the iterations, it grows
      // only in the first one; after that just the size test remains.
      if (static_cast<std::size_t>(i) >= v.size()) v.resize(static_cast<std::size_t>(i) + 1);
      std::memcpy(&v[static_cast<std::size_t>(i)], &r, Bytes);
    }
    unsigned sum = 0;
    for (int i = 0; i < kRecords; ++i) {
      std::memcpy(&r, &v[static_cast<std::size_t>(i)], Bytes);
      sum += r.b[0];
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kRecords * 2);
}

void BM_IntStore(benchmark::State& state) {
  Store_Handle h = nullptr;
  int status = 0;
  // 1024 records of 4 bytes fill 4096 bytes a page; the pair store (512 of 8) and the 32-byte
  // store (128 of 32) come to the same page size.
  Create_Store(h, 4, 1024, status);
  for (auto _ : state) {
    for (int i = 0; i < kRecords; ++i) Put_Store_Int(h, i, i);
    long sum = 0;
    for (int i = 0; i < kRecords; ++i) sum += Get_Store_Int(h, i);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kRecords * 2);
  Free_Store(h);
}

void BM_PairStore(benchmark::State& state) {
  Store_Handle h = nullptr;
  int status = 0;
  Create_Store(h, 8, 512, status);
  for (auto _ : state) {
    // Only the first word varies; the second is zero in each record, so the sum needs the first
    // alone.
    std::int32_t p[2] = {0, 0};
    for (int i = 0; i < kRecords; ++i) {
      p[0] = i;
      Put_Store_Pair(h, i, p);
    }
    long sum = 0;
    for (int i = 0; i < kRecords; ++i) {
      Get_Store_Pair(h, i, p);
      sum += p[0];
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kRecords * 2);
  Free_Store(h);
}

void BM_Rec32Store(benchmark::State& state) {
  Store_Handle h = nullptr;
  int status = 0;
  Create_Store(h, 32, 128, status);
  for (auto _ : state) {
    // Four doubles make up the 32 bytes of a record.
    double r[4] = {0, 0, 0, 0};
    for (int i = 0; i < kRecords; ++i) {
      r[0] = i;
      Put_Rec32(h, i, r);
    }
    double sum = 0;
    for (int i = 0; i < kRecords; ++i) {
      Get_Rec32(h, i, r);
      sum += r[0];
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kRecords * 2);
  Free_Store(h);
}

void BM_PointXyz(benchmark::State& state) {
  // No handle is returned here: the point calls work on one shared store, unlike the handles that
  // the other benchmarks create and free themselves.
  Create_Point_Store(32, 128);
  for (auto _ : state) {
    for (int n = 1; n <= kRecords; ++n) Put_Point_Xyz(n, n, 2.0 * n, 0.0);
    double sum = 0, x, y, z;
    for (int n = 1; n <= kRecords; ++n) {
      Get_Point_Xyz(n, x, y, z);
      sum += x;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kRecords * 2);
}

void BM_PointVector(benchmark::State& state) {
  // Points are numbered from 1, so one extra slot is needed and slot 0 stays unused. The vector
  // has its full size before timing starts.
  std::vector<Point_Record> v(kRecords + 1);
  for (auto _ : state) {
    for (int n = 1; n <= kRecords; ++n)
      v[static_cast<std::size_t>(n)] = Point_Record{1.0 * n, 2.0 * n, 0.0};
    double sum = 0;
    for (int n = 1; n <= kRecords; ++n) sum += v[static_cast<std::size_t>(n)].x;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kRecords * 2);
}

// 2,000,000 points, then 1,000,000 lines between them, each line entered in
// its two points' reference chains: the store bytes per point and per line.
void BM_DrawingMemory(benchmark::State& state) {
  constexpr int kPoints = 2000000, kLines = 1000000;
  for (auto _ : state) {
    Recreate_Drawing_Stores();
    Recreate_Entity_Stores();
    // The chain numbering is kept outside the stores, so it is put back by hand before the first
    // node is written; otherwise a repeated build would go on from the numbers of the last one.
    for (int& h : Chains.bandHighest) h = 0;
    Chains.nextNode = 60000001;
    // Read after the stores are recreated, so whatever they hold while empty is not charged to the
    // points.
    const long start = yv::storeBytesInUse();
    for (int p = 1; p <= kPoints; ++p) {
      Put_Point_Xyz(p, p * 0.5, p * 0.25, 0.0);
      Put_Chain_Node(p, 0, 0);  // exists, no references
    }
    const long afterPoints = yv::storeBytesInUse();
    int style = 0, code = 0;
    Make_Style_Word(style, 1, code);
    Current.attrLayerWord = 1;
    for (int l = 1; l <= kLines; ++l) {
      const int p1 = 2 * l - 1, p2 = 2 * l;
      Put_Line_Points(l, p1, p2);
      Set_Line_Attr(l, style);
      int node = p1;
      Append_Chain_Word(l, node);
      // Set anew for the second point, so the call does not depend on what the first one left in
      // the variable.
      node = p2;
      Append_Chain_Word(l, node);
    }
    const long afterLines = yv::storeBytesInUse();
    state.counters["bytes_per_point"] = static_cast<double>(afterPoints - start) / kPoints;
    // This includes the two chain entries made for each line, not just its end points and style.
    state.counters["bytes_per_line"] = static_cast<double>(afterLines - afterPoints) / kLines;
  }
}

}  // namespace

// Each paged run is followed by the vector run of the same record size; the template arguments of
// the two must stay equal for the pair to be comparable.
BENCHMARK(BM_StoreWriteRead<104, 32>)->Name("circles/paged");
BENCHMARK(BM_VectorWriteRead<104>)->Name("circles/vector");
BENCHMARK(BM_StoreWriteRead<84, 32>)->Name("curves/paged");
BENCHMARK(BM_VectorWriteRead<84>)->Name("curves/vector");
BENCHMARK(BM_StoreWriteRead<100, 32>)->Name("planes/paged");
BENCHMARK(BM_VectorWriteRead<100>)->Name("planes/vector");
BENCHMARK(BM_StoreWriteRead<240, 16>)->Name("symbols/paged");
BENCHMARK(BM_VectorWriteRead<240>)->Name("symbols/vector");
BENCHMARK(BM_StoreWriteRead<164, 16>)->Name("dimensions/paged");
BENCHMARK(BM_VectorWriteRead<164>)->Name("dimensions/vector");
BENCHMARK(BM_StoreWriteRead<12, 256>)->Name("attributes/paged");
BENCHMARK(BM_VectorWriteRead<12>)->Name("attributes/vector");
BENCHMARK(BM_IntStore)->Name("ints/paged");
BENCHMARK(BM_VectorWriteRead<4>)->Name("ints/vector");
BENCHMARK(BM_PairStore)->Name("pairs/paged");
BENCHMARK(BM_VectorWriteRead<8>)->Name("pairs/vector");
BENCHMARK(BM_Rec32Store)->Name("rec32/paged");
BENCHMARK(BM_VectorWriteRead<32>)->Name("rec32/vector");
BENCHMARK(BM_PointXyz)->Name("points/store");
BENCHMARK(BM_PointVector)->Name("points/vector");
// One iteration is enough, as the counters measure bytes and each pass rebuilds the whole drawing.
BENCHMARK(BM_DrawingMemory)
    ->Name("drawing/1M_lines_2M_points")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
