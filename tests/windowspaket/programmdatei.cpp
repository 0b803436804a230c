// What Windows reads from kavento.exe before it runs a line of it: the manifest (common controls
// 6, the supported Windows versions, long paths, no elevation), checked by the system's own
// parser through an activation context, and the version and icon Explorer shows.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#ifndef KAVENTO_EXE
#error "KAVENTO_EXE names the program under test"
#endif

namespace {

const wchar_t* const Programm = L"" KAVENTO_EXE;

struct TModul {
  HMODULE Griff = LoadLibraryExW(Programm, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ~TModul() {
    if (Griff) FreeLibrary(Griff);
  }
};

std::string_view Ressource(HMODULE modul, LPCWSTR name, LPCWSTR art) {
  HRSRC fund = FindResourceW(modul, name, art);
  if (!fund) return {};
  HGLOBAL daten = LoadResource(modul, fund);
  return {static_cast<const char*>(LockResource(daten)), SizeofResource(modul, fund)};
}

// Attribute order and spacing are the file's own; the checks look for what Windows acts on.
bool Enthaelt(std::string_view text, std::string_view teil) { return text.find(teil) != std::string_view::npos; }

}  // namespace

TEST(Programmdatei, ManifestMitAllgemeinenSteuerelementen6UndLangenPfaden) {
  const TModul modul;
  ASSERT_NE(modul.Griff, nullptr) << GetLastError();
  const std::string_view manifest = Ressource(modul.Griff, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  ASSERT_FALSE(manifest.empty()) << "no manifest resource 1";
  EXPECT_TRUE(Enthaelt(manifest, R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")"));
  for (const char* windows : {"8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a", "1f676c76-80e1-4239-95bb-83d0f6d0da78",
                              "4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38", "35138b9a-5d96-4fbd-8e2d-a2440225f93a"}) {
    EXPECT_TRUE(Enthaelt(manifest, std::string("<supportedOS Id=\"{") + windows + "}\"/>")) << windows;
  }
  EXPECT_TRUE(Enthaelt(manifest, ">true</longPathAware>"));
  EXPECT_TRUE(Enthaelt(manifest, R"(<requestedExecutionLevel level="asInvoker")"));
}

// The system reads the manifest as kavento.exe's start does: the activation context it builds
// sends the program's common controls to the assembly of version 6, which draws message boxes in
// the system's own style.
TEST(Programmdatei, DasSystemNimmtDasManifestAnUndGibtSteuerelemente6) {
  ACTCTXW kontext{};
  kontext.cbSize = sizeof kontext;
  kontext.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
  kontext.lpSource = Programm;
  kontext.lpResourceName = MAKEINTRESOURCEW(1);
  const HANDLE griff = CreateActCtxW(&kontext);
  ASSERT_NE(griff, INVALID_HANDLE_VALUE) << "the system refused the manifest: " << GetLastError();
  ULONG_PTR cookie = 0;
  ASSERT_TRUE(ActivateActCtx(griff, &cookie));
  ACTCTX_SECTION_KEYED_DATA umleitung{};
  umleitung.cbSize = sizeof umleitung;
  const bool gefunden =
      FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, L"comctl32.dll", &umleitung);
  DeactivateActCtx(0, cookie);
  ASSERT_TRUE(gefunden) << "comctl32.dll is not redirected: " << GetLastError();

  // The assembly it is redirected to, as the context lists it.
  DWORD index = umleitung.ulAssemblyRosterIndex;
  SIZE_T groesse = 0;
  QueryActCtxW(0, griff, &index, AssemblyDetailedInformationInActivationContext, nullptr, 0, &groesse);
  ASSERT_GT(groesse, 0u);
  std::vector<char> puffer(groesse);
  ASSERT_TRUE(
      QueryActCtxW(0, griff, &index, AssemblyDetailedInformationInActivationContext, puffer.data(), groesse, &groesse));
  const auto* baugruppe = reinterpret_cast<const ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION*>(puffer.data());
  const std::wstring identitaet(baugruppe->lpAssemblyEncodedAssemblyIdentity,
                                baugruppe->ulEncodedAssemblyIdentityLength / sizeof(wchar_t));
  EXPECT_NE(identitaet.find(L"Microsoft.Windows.Common-Controls"), std::wstring::npos);
  EXPECT_NE(identitaet.find(L"version=\"6."), std::wstring::npos) << std::string(identitaet.begin(), identitaet.end());
  ReleaseActCtx(griff);
}

TEST(Programmdatei, VersionUndSymbol) {
  const TModul modul;
  ASSERT_NE(modul.Griff, nullptr);
  EXPECT_FALSE(Ressource(modul.Griff, MAKEINTRESOURCEW(1), RT_GROUP_ICON).empty()) << "no icon";
  const std::string_view info = Ressource(modul.Griff, MAKEINTRESOURCEW(1), RT_VERSION);
  ASSERT_GE(info.size(), sizeof(VS_FIXEDFILEINFO));
  // The fixed part follows the key "VS_VERSION_INFO" in UTF-16, after its signature.
  const std::size_t stelle = info.find(std::string_view("\xBD\x04\xEF\xFE", 4));
  ASSERT_NE(stelle, std::string_view::npos);
  VS_FIXEDFILEINFO fest{};
  std::memcpy(&fest, info.data() + stelle, sizeof fest);
  EXPECT_EQ(HIWORD(fest.dwProductVersionMS), KAVENTO_VERSION_MAJOR);
  // The manifest names the same version.
  const std::string_view manifest = Ressource(modul.Griff, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  EXPECT_TRUE(Enthaelt(manifest, "name=\"Kavento.Kavento\" version=\"" + std::to_string(KAVENTO_VERSION_MAJOR) + "."));
}
