// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <QtGui/qrgb.h>

#include <utility>

// Reading the figures Voltaria writes: running a program such as pdfinfo,
// counting an SVG's elements by class, a pixel's lightness.

struct Run {
    // Stays -1 when the program did not start, crashed or ran out of time.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline Run runProgram(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Five minutes, in milliseconds. A failure discards any partial output.
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// The elements of each class in an SVG, and its equipotentials' potentials.
struct SvgCensus {
    QMap<QString, int> classes;
    QList<double> potentials;
    // Kept as the text written in the file; entry i belongs to entry i of chargeCentres.
    QStringList charges;
    // The charges' centres, and the ends of each line of force, in the SVG's
    // coordinates.
    QList<QPointF> chargeCentres;
    QList<std::pair<QPointF, QPointF>> lineEnds;
    // True only when the file opened and was well-formed to its end; otherwise the counts may be
    // partial.
    bool ok = false;
};

// Reads "x,y". Text without exactly two parts gives (0, 0), the same as a real point at the
// origin.
inline QPointF pointOf(const QString &text)
{
    const QStringList xy = text.split(u',');
    return xy.size() == 2 ? QPointF(xy[0].toDouble(), xy[1].toDouble()) : QPointF();
}

inline SvgCensus censusOf(const QString &path)
{
    SvgCensus census;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return census;
    QXmlStreamReader svg(&file);
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = svg.attributes();
        const QString kind = attributes.value(QStringLiteral("class")).toString();
        if (kind.isEmpty())
            continue;
        // The whole attribute is the key, so an element with class "a b" counts under "a b" and
        // not under "a".
        ++census.classes[kind];
        if (kind == QStringLiteral("equipotential"))
            census.potentials.append(attributes.value(QStringLiteral("data-potential")).toDouble());
        // Charge elements without the data attribute are counted above but add no value and no
        // centre, which keeps both lists in step.
        if (kind == QStringLiteral("charge") && attributes.hasAttribute(QStringLiteral("data-charge"))) {
            census.charges.append(attributes.value(QStringLiteral("data-charge")).toString());
            census.chargeCentres.append(
                {attributes.value(QStringLiteral("cx")).toDouble(), attributes.value(QStringLiteral("cy")).toDouble()});
        }
        if (kind == QStringLiteral("line-of-force")) {
            // "10,20 30,40 50,60" gives the ends (10, 20) and (50, 60). Splitting an empty
            // attribute still yields one empty part, so first() and last() are valid.
            const QStringList points = attributes.value(QStringLiteral("points")).toString().split(u' ');
            census.lineEnds.append({pointOf(points.first()), pointOf(points.last())});
        }
    }
    census.ok = !svg.hasError();
    return census;
}

inline double luminance(QRgb pixel)
{
    // The weights add up to 1, so the result runs from 0 to 255: white gives 255, pure green
    // 150.45. Alpha is ignored.
    return 0.3 * qRed(pixel) + 0.59 * qGreen(pixel) + 0.11 * qBlue(pixel);
}
